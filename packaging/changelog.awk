# Turns CHANGELOG.md into the Debian changelog (format=debian) or into the <release> elements of
# the AppStream metadata (format=appstream), or prints the newest version (format=version).
# A release is a heading "## <version> - <yyyy>-<mm>-<dd>" followed by "- " items, each continued
# on indented lines; what comes before the first release is the file's introduction. Any other
# line in a release is an error, so that nothing is dropped from the package's changelog unseen.
# Usage: awk -v format=debian -v package=NAME -v maintainer="NAME <ADDRESS>" -f changelog.awk FILE

BEGIN {
    split("Sun Mon Tue Wed Thu Fri Sat", DAY_NAMES, " ")
    split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", MONTH_NAMES, " ")
    split("0 3 2 5 0 3 5 1 4 6 2 4", MONTH_OFFSETS, " ")
    split("31 29 31 30 31 30 31 31 30 31 30 31", MONTH_DAYS, " ")
    # Debian's tools warn from 80 columns on.
    WIDTH = 78
    releases = 0
}

function fail(message) {
    printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
    failed = 1
    exit 1
}

# 0 for Sunday, by Sakamoto's method.
function weekday(year, month, day) {
    if (month < 3)
        year -= 1
    return (year + int(year / 4) - int(year / 100) + int(year / 400) + \
            MONTH_OFFSETS[month] + day) % 7
}

# The date line of a Debian changelog entry; the time of day is not recorded, noon is written.
function debian_date(date,    parts, year, month, day) {
    split(date, parts, "-")
    year = parts[1] + 0
    month = parts[2] + 0
    day = parts[3] + 0
    if (month < 1 || month > 12 || day < 1 || day > MONTH_DAYS[month] + 0 ||
        (month == 2 && day == 29 && (year % 4 != 0 || (year % 100 == 0 && year % 400 != 0))))
        fail("no such date: " date)
    return sprintf("%s, %02d %s %d 12:00:00 +0000", DAY_NAMES[weekday(year, month, day) + 1],
                   day, MONTH_NAMES[month], year)
}

# Prints text as one item of a Debian changelog: "  * " then lines of at most WIDTH columns.
function print_debian_item(text,    words, count, i, line) {
    count = split(text, words, " ")
    line = "  * " words[1]
    for (i = 2; i <= count; i++) {
        if (length(line) + 1 + length(words[i]) > WIDTH) {
            print line
            line = "   "
        }
        line = line " " words[i]
    }
    print line
}

function end_item() {
    if (item == "")
        return
    if (format == "debian")
        print_debian_item(item)
    item = ""
    items += 1
}

function end_release() {
    end_item()
    if (releases == 0)
        return
    if (items == 0)
        fail("release " version " lists no changes")
    if (format == "debian")
        printf "\n -- %s  %s\n", maintainer, debian_date(date)
}

/^## / {
    end_release()
    if ($0 !~ /^## [0-9][0-9A-Za-z.+~]* - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/)
        fail("a release heading is \"## <version> - <yyyy>-<mm>-<dd>\"")
    version = $2
    date = $4
    debian_date(date)
    releases += 1
    items = 0
    if (format == "version" && releases == 1)
        print version
    else if (format == "debian")
        printf "%s%s (%s) unstable; urgency=medium\n\n", (releases > 1 ? "\n" : ""), package,
               version
    else if (format == "appstream")
        printf "    <release version=\"%s\" date=\"%s\"/>\n", version, date
    next
}

releases == 0 { next }

/^- / {
    end_item()
    item = substr($0, 3)
    next
}

/^[ \t]+[^ \t]/ {
    if (item == "")
        fail("an indented line continues an item, and no item is open")
    item = item " " $0
    next
}

/^[ \t]*$/ {
    end_item()
    next
}

{ fail("a line in a release is a \"- \" item or continues one") }

END {
    if (failed)
        exit 1
    if (releases == 0)
        fail("no release heading \"## <version> - <yyyy>-<mm>-<dd>\"")
    end_release()
}
