#!/usr/bin/env bash
# Lists every include under SOURCE_FOLDER that breaks the layers, and fails if there is one.
# Usage: check_layers.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include' . | sort | awk '
BEGIN {
    may["engine"] = "engine"
    may["corvane"] = may["engine"] "|corvane"
    may["data"] = may["corvane"] "|data"
    may["general"] = may["data"] "|general"
    may["home"] = may["general"] "|home"
    may["game"] = may["general"] "|game"
    may["tutorial"] = may["general"] "|home|game|tutorial"
    may["app"] = may["tutorial"] "|app"
}

function complain(place, reason) {
    print "src/" place ": error: " reason
    failed = 1
}

{
    split(substr($0, 3), at, ":")
    file = at[1]
    place = file ":" at[2]
    layer = file
    sub("/.*", "", layer)
    match($0, /[<"][^>"]+/)
    header = substr($0, RSTART + 1, RLENGTH - 1)

    if (substr($0, RSTART, 1) == "<") {
        # The standard headers have no extension.
        if (header !~ /\./ || header ~ /^(glm|fmt)\//) next
        if (layer != "engine") complain(place, "only the engine may include <" header ">")
        else exposes[file] = header
    } else if (header !~ "^(" may[layer] ")/" || header ~ /\.\./) {
        complain(place, layer " may not include \"" header "\"")
    } else {
        count++
        includer[count] = file
        included[count] = header
        places[count] = place
    }
}

END {
    # A header that includes a third-party one, at any depth, is private to the engine.
    do {
        grew = 0
        for (i = 1; i <= count; i++) {
            if (includer[i] !~ /^engine\// || !(included[i] in exposes) || includer[i] in exposes) continue
            exposes[includer[i]] = exposes[included[i]]
            grew = 1
        }
    } while (grew)
    for (i = 1; i <= count; i++) {
        if (includer[i] !~ /^engine\// && included[i] in exposes) {
            complain(places[i], "\"" included[i] "\" brings in <" exposes[included[i]] ">")
        }
    }
    exit failed
}' >&2
