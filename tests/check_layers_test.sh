#!/usr/bin/env bash
# The layer check must catch each kind of breach, and nothing else.
set -euo pipefail
check=$(realpath "$(dirname "$0")/../tools/check_layers.sh")
sources=$(mktemp -d)
trap 'rm -rf "$sources"' EXIT
cd "$sources"

mkdir engine game home
echo '#include <SDL.h>' >engine/window.h
echo '#include "engine/window.h"' >engine/host.h
printf '#include <vector>\n#include <glm/vec2.hpp>\n#include "engine/math.h"\n' >home/fine.cpp
printf '#include "home/card.h"\n#include <sqlite3.h>\n#include "engine/host.h"\n' >game/bad.cpp

if report=$("$check" . 2>&1); then
    echo "the check passed a tree that breaks the layers" >&2
    exit 1
fi
diff - <(echo "$report") <<'EOF'
src/game/bad.cpp:1: error: game may not include "home/card.h"
src/game/bad.cpp:2: error: only the engine may include <sqlite3.h>
src/game/bad.cpp:3: error: "engine/host.h" brings in <SDL.h>
EOF
