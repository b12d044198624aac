#!/bin/sh
# The Windows ZIP as a user gets it: exactly the programs, the read-me and the licence texts that
# the linked libraries' terms ask for, the read-me naming each of them.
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
programs="vistal vistal_colormat"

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

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The ZIP holds the programs, the read-me and every licence text."
