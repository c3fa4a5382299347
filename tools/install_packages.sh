#!/usr/bin/env bash
# Installs those packages of packages.txt that are missing.
set -euo pipefail

mapfile -t wanted < <(grep -vE '^(#|$)' "$(dirname "$0")/packages.txt")
# Debian's Node.js comes without npm, which other builds of Node.js bring along.
command -v npm >/dev/null || wanted+=(npm)
node_modules="$(dirname "$0")/install_node_modules.sh"

if ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. Install the equivalents of: ${wanted[*]}" >&2
    command -v cmake >/dev/null && command -v ninja >/dev/null
    exec "$node_modules"
fi

installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exec "$node_modules"

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Ask an administrator to install: ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
exec "$node_modules"
