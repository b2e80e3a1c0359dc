#!/usr/bin/env bash
# Checks the Debian package as a user gets it: lintian finds no error, the
# desktop entry, the AppStream data and the file type are valid, and the
# programs run from a scratch root the package is unpacked into (dpkg -x):
# `velkora --version`, and `velkora statistics` on the test fixture with a
# fresh program folder made from the installed template.
# Usage: packaging/check-package.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
deb=$(ls -t "$build"/velkora_*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
    echo "check-package: no package in $build (make package)" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
passed=0
failed=0
check() {
    local name=$1
    shift
    if "$@"; then
        echo "ok: $name"
        passed=$((passed + 1))
    else
        echo "FAILED: $name"
        failed=$((failed + 1))
    fi
}

echo "check-package: $deb"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
upstream=${version%-*}
# Nothing of the build tree may be reached: no template named, no home.
run_installed() { env -u VELKORA_TEMPLATE -u VELKORA_HOME QT_QPA_PLATFORM=offscreen "$root/usr/bin/velkora" "$@"; }

check "lintian reports no error" lintian --fail-on error "$deb"
check "desktop entry" desktop-file-validate "$root/usr/share/applications/velkora.desktop"
check "AppStream metainfo" appstreamcli validate --no-net "$root/usr/share/metainfo/se.velkora.Velkora.metainfo.xml"

mime_ok() {
    mkdir -p "$scratch/mime/packages" &&
        cp "$root/usr/share/mime/packages/velkora.xml" "$scratch/mime/packages/" &&
        update-mime-database "$scratch/mime" >/dev/null 2>&1 &&
        grep -q '\*\.diet' "$scratch/mime/globs2" &&
        grep -q 'application/x-velkora-diet' "$scratch/mime/globs2"
}
check "file type *.diet" mime_ok

version_ok() {
    local first
    first=$(run_installed --version | head -n 1)
    echo "  $first"
    [ "$first" = "velkora $upstream" ]
}
check "installed velkora --version" version_ok

statistics_ok() {
    mkdir -p "$scratch/diets" &&
        cp tests/data/statistics/a.diet tests/data/statistics/a.dnamn tests/data/statistics/b.diet "$scratch/diets/" &&
        run_installed --folder "$scratch/home" statistics "$scratch/diets" --kind 1 --nutrients 15,16 &&
        cmp "$scratch/home/velkora.db" "$root/usr/share/velkora/template/velkora.db" &&
        [ -s "$scratch/diets/statistik.skv" ] &&
        grep -q 'a.diet' "$scratch/diets/statistik.skv" && grep -q 'b.diet' "$scratch/diets/statistik.skv"
}
check "installed velkora statistics with a fresh program folder" statistics_ok

man_ok() { MANWIDTH=80 man -l "$root/usr/share/man/man1/velkora.1.gz" >/dev/null; }
check "manual page" man_ok

echo "check-package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
