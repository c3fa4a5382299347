#!/usr/bin/env bash
# The deb-src entries go only to Debian's own archives that lack them, in either form of apt's lists, with suites
# named by codename or alias; they follow the lists when the release changes and are left alone while they match.
set -euo pipefail
script=$(realpath "$(dirname "$0")/../../tools/source_entries.py")
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
apt=$root/apt
entries=$apt/sources.list.d/dumbwaiter-src.sources
mkdir -p "$apt/sources.list.d" "$root/tools"
echo "Dir::Etc \"$apt/\";" >"$root/apt.conf"
# Nothing here may need root: a call of sudo fails the test.
printf '#!/bin/sh\necho "sudo $*" >&2\nexit 1\n' >"$root/tools/sudo"
chmod +x "$root/tools/sudo"

cat >"$apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian stable main contrib
deb [ arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg ] http://mirror.example.net/debian stable-updates main
# deb http://deb.debian.org/debian sid main
deb http://security.debian.org/debian-security stable-security main
deb-src http://security.debian.org/debian-security stable-security main
deb https://download.example.com/linux/debian bookworm stable
EOF
cat >"$apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: http://deb.debian.org/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: http://deb.debian.org/debian
Suites: trixie-backports
Components: main

Types: deb
URIs: http://deb.debian.org/debian
Suites: experimental
Components: main
Enabled: no
EOF
cat >"$apt/sources.list.d/vendor.sources" <<'EOF'
Types: deb
URIs: https://packages.example.com/node
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/vendor.gpg
EOF
echo 'deb http://deb.debian.org/debian sid main' >"$apt/sources.list.d/sid.list.disabled"
echo 'deb-src https://download.example.com/linux/debian bookworm stable' >"$apt/sources.list.d/dumbwaiter-src.list"

expected() { # suites of the stanza form's Debian entry: the file as it must read
    cat <<EOF
# The sources of Debian's archives, for tools/web_deps.sh of Dumbwaiter. Rewritten by it; safe to remove.

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: stable
Components: main contrib

Types: deb-src
URIs: http://mirror.example.net/debian
Suites: stable-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $1
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
}

run() { APT_CONFIG=$root/apt.conf PATH="$root/tools:$PATH" "$script" 2>&1; }

failures=0
check() { # case, command...
    if ! "${@:2}"; then
        echo "FAILED: $1" >&2
        failures=$((failures + 1))
    fi
}

said=$(run)
check "the entries are written" diff <(expected "trixie trixie-updates") "$entries"
check "the old one-line entries are removed" test ! -e "$apt/sources.list.d/dumbwaiter-src.list"
check "writing is reported" test "$said" == "Wrote $entries"

written=$(stat -c %y "$entries")
chmod a-w "$apt/sources.list.d"
said=$(run)
check "entries that match are left alone" test -z "$said" -a "$(stat -c %y "$entries")" == "$written"
chmod u+w "$apt/sources.list.d"

sed -i 's/trixie/forky/g' "$apt/sources.list.d/debian.sources"
run >/dev/null
check "a new release's entries replace the old" diff <(expected "forky forky-updates") "$entries"

((failures == 0))
