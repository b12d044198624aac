# Writes the package's copyright file in Debian's machine-readable format from LICENSE: its
# copyright line gives the Copyright field, the text after it the licence, each line indented by
# one space and blank lines written as " .", as the format requires.
# Usage: awk -v name=NAME -v contact="NAME <ADDRESS>" -f copyright.awk LICENSE

holder == "" && /^Copyright / {
    holder = $0
    sub(/^Copyright (\([Cc]\) )?/, "", holder)
    print "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    print "Upstream-Name: " name
    print "Upstream-Contact: " contact
    print "Comment: The MIT licence; this format calls its text Expat."
    print ""
    print "Files: *"
    print "Copyright: " holder
    print "License: Expat"
    next
}

holder == "" { next }

# Blank lines straight after the copyright line only separate it from the licence.
!started && /^[ \t]*$/ { next }

{
    started = 1
    if ($0 ~ /^[ \t]*$/)
        blank_lines += 1
    else {
        for (; blank_lines > 0; blank_lines--)
            print " ."
        print " " $0
    }
}

END {
    if (!started) {
        print FILENAME ": no copyright line followed by the licence" > "/dev/stderr"
        exit 1
    }
}
