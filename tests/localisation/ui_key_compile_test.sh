#!/usr/bin/env bash
# A key of the interface texts written in the code is checked when the code compiles: the same
# line builds with a key of the table and fails the build with a misspelt one, naming why.
set -uo pipefail
compiler=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# compile KEY [INCLUDE]: compiles a lookup of KEY the way the screens write one (with the table's
# header, or INCLUDE in its place); the compiler's output goes to $work/out.
compile() {
    local table='#include "localisation/UiKey.h"'
    cat >"$work/lookup.cpp" <<SNIPPET
#include "localisation/UILocalizationManager.h"
${2-$table}
std::string Shown(const game::UILocalizationManager& texts) { return texts.GetAppropriateText($1); }
SNIPPET
    "$compiler" -std=c++20 -fsyntax-only -I"$src" "$work/lookup.cpp" >"$work/out" 2>&1
}

if ! compile '"Round"'; then
    echo "FAIL: a key of the table does not compile:"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
fi
for key in '"Roudn"' '"round"' '"Round "'; do
    if compile "$key"; then
        echo "FAIL: the key $key, which the table lacks, compiled"
        failures=$((failures + 1))
    elif ! grep -q "NotAKeyOfTheInterfaceTextTable" "$work/out"; then
        echo "FAIL: the key $key failed to compile for another reason:"
        sed 's/^/    /' "$work/out"
        failures=$((failures + 1))
    fi
done
# A key written where the table is not included is refused too, never let through unchecked.
if compile '"Round"' ''; then
    echo "FAIL: a key written without localisation/UiKey.h compiled unchecked"
    failures=$((failures + 1))
fi
exit $((failures > 0))
