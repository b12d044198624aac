# Picks out of Debian's copyright file of mingw-w64 (mingw-w64-common's) the paragraphs whose
# terms ask for their notice to travel with a program that links the code in: the run-time's own
# (ZPL 2.1, whose binaries must reproduce it), gdtoa's and its printf's (Lucent's, David M. Gay's,
# Keith Marshall's, to appear in the documentation), and winpthreads' (expat, and Lockless Inc.'s
# BSD terms for its pthread.h). The paragraphs come out whole, as Debian writes them, after a
# head that says what they are. Exits with status 1, naming it, when one of them is missing.
# Usage: awk -v version=VERSION -f runtime_notices.awk /usr/share/doc/mingw-w64-common/copyright

BEGIN {
    print "The run-time of mingw-w64 is linked into the programs: its C start-up and"
    print "library code, gdtoa (the conversions of numbers to and from text) and"
    print "winpthreads. Their notices and terms follow, as Debian's copyright file of"
    print "mingw-w64 " version " gives them."
    print ""
    RS = ""
    split("ZPL-2.1 Lucent David-Gay Keith-Marshall BSD-3-clause-Lockless winpthreads expat",
        names, " ")
    for (i in names)
        wanted[names[i]] = 1
}

# A paragraph's License field: its first word.
function licence_of(paragraph, line) {
    if (!match(paragraph, /(^|\n)License: [^ \n]+/))
        return ""
    line = substr(paragraph, RSTART, RLENGTH)
    sub(/^\n?License: /, "", line)
    return line
}

{
    licence = licence_of($0)
    if ($0 ~ /^Files: mingw-w64-libraries\/winpthreads\/\*\n/)
        name = "winpthreads"
    else if ($0 ~ /^License: /)
        name = licence # a licence's text, for the paragraphs that only name it
    else if ($0 ~ /^Files: /)
        name = licence
    else
        next
    if (!(name in wanted) || (name in found))
        next
    # The expat text is wanted only as the stand-alone paragraph that spells it out.
    if (name == "expat" && $0 !~ /^License: /)
        next
    found[name] = 1
    print $0 "\n"
}

END {
    for (name in wanted)
        if (!(name in found)) {
            print "runtime_notices.awk: no paragraph for " name " in " FILENAME > "/dev/stderr"
            exit 1
        }
}
