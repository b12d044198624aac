#!/bin/sh
# The Windows ZIP as a user gets it: exactly the programs, the read-me and the licence texts that
# the linked libraries' terms ask for, the read-me naming each of them; and in each program the
# resources Explorer reads: the project's icon in four sizes, version information of the
# project's version, and a manifest that runs it as the user and aware of each monitor's scale.
# Usage: windows_zip_test.sh ZIP (build-windows/vistal-<version>-win64.zip)
set -u
zip=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

folder=$(basename "$zip" .zip)
version=${folder#vistal-}
version=${version%-win64}
source_top=$(dirname "$0")/../..
. "$source_top/scripts/common.sh"
programs=$(program_names)

# The list, whole: a file more or less is a fault.
unzip -Z1 "$zip" | sort >"$scratch/list"
for file in README-Windows.txt LICENSE.txt COPYING-freeglut.txt LICENSE-GLU.txt \
    LICENSE-libpng.txt LICENSE-zlib.txt LICENSE-mingw-w64.txt; do
    echo "$folder/$file"
done >"$scratch/expected"
for program in $programs; do echo "$folder/$program.exe"; done >>"$scratch/expected"
sort -o "$scratch/expected" "$scratch/expected"
diff "$scratch/expected" "$scratch/list" >"$scratch/diff" ||
    fail "the ZIP's files differ from those expected (< expected, > in the ZIP):
$(cat "$scratch/diff")"
unzip -q "$zip" -d "$scratch" || fail "the ZIP does not unpack"
files=$scratch/$folder

# mingw-w64's run-time is linked in: its own terms (ZPL 2.1: a binary must reproduce the
# notice), gdtoa's and its printf's (the notice in the documentation), winpthreads' (expat).
notices=$files/LICENSE-mingw-w64.txt
for text in "Copyright: 2009-2016 the mingw-w64 project" \
    "Redistributions in binary form must reproduce the accompanying" \
    "Copyright: 1997-2001 Lucent Technologies" "LUCENT DISCLAIMS ALL WARRANTIES" \
    "Copyright: 2004, 2005 David M. Gay" "Copyright: Keith Marshall" \
    "Files: mingw-w64-libraries/winpthreads/*" "Copyright: 2011-2016 mingw-w64 project" \
    "Permission is hereby granted, free of charge" "Copyright: 2010 Lockless Inc."; do
    grep -qF -- "$text" "$notices" 2>/dev/null || fail "LICENSE-mingw-w64.txt lacks: $text"
done

# The read-me is a Windows user's only documentation: it names every licence text beside it, and
# both it and the notices end their lines as Notepad expects.
for entry in $(sed -n 's|^[^/]*/\(LICENSE[^/]*\|COPYING[^/]*\)$|\1|p' "$scratch/list"); do
    grep -qF "$entry" "$files/README-Windows.txt" || fail "README-Windows.txt does not name $entry"
done
for file in README-Windows.txt LICENSE-mingw-w64.txt; do
    [ "$(tr -cd '\n' <"$files/$file" | wc -c)" -eq "$(tr -cd '\r' <"$files/$file" | wc -c)" ] ||
        fail "$file has lines that do not end in CR LF"
done

# Each program's resources, as windres reads them back out of the .exe.
commas=$(echo "$version" | tr . ,),0
for program in $programs; do
    resources=$scratch/$program.rc
    if ! x86_64-w64-mingw32-windres -i "$files/$program.exe" -O rc -o "$resources" 2>"$scratch/err"; then
        fail "windres cannot read the resources of $program.exe: $(cat "$scratch/err")"
        continue
    fi
    tr -d ' ' <"$resources" >"$scratch/packed"
    # freeglut gives its window the icon named GLUT_ICON; Explorer shows the first icon group.
    [ "$(grep -c 'RT_GROUP_ICON' "$resources")" -eq 1 ] ||
        fail "$program.exe does not hold exactly one icon group"
    grep -q '^"GLUT_ICON" 14' "$resources" || fail "$program.exe's icon is not named GLUT_ICON"
    for size in '\\000\\000' '\\060\\060' '\\040\\040' '\\020\\020'; do # 256 (as 0), 48, 32, 16
        grep -q "^\"$size\\\\000\\\\000\",1,32," "$scratch/packed" ||
            fail "$program.exe's icon has no 32-bit image of the size $size"
    done
    for line in "FILEVERSION$commas" "PRODUCTVERSION$commas" "VALUE\"FileVersion\",\"$version\"" \
        "VALUE\"ProductVersion\",\"$version\"" "VALUE\"OriginalFilename\",\"$program.exe\""; do
        grep -qF -- "$line" "$scratch/packed" || fail "$program.exe's version resource lacks $line"
    done
    for text in 'level=""asInvoker""' '>true/pm</dpiAware>' '>PerMonitorV2, PerMonitor</dpiAwareness>'; do
        grep -qF -- "$text" "$resources" || fail "$program.exe's manifest lacks $text"
    done
    grep -q '^1 24 ' "$resources" || fail "$program.exe has no manifest for Windows to read at start"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The ZIP holds the programs, the read-me and every licence text; each program its icon, version and manifest."
