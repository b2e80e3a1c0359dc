#!/bin/sh
# Runs one fuzz target with its dictionary, growing a working corpus that
# starts from the committed seeds:
#   fuzz/run.sh diet_roundtrip 600 [more libFuzzer options]
# The working corpus is fuzz/corpus-<name>/ and any input that stops the
# target is saved as fuzz/crash-<name>-...; neither is committed.
set -eu
name=$1
seconds=${2:-600}
shift; [ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
build=${BUILD_FUZZ:-$here/../build-fuzz}
work=$here/corpus-$name
mkdir -p "$work"
# The seeds are copied in, and only the working corpus is handed over: the
# fuzzer (in -fork mode too) then never writes into the committed seeds.
cp -n "$here/corpus/$name"/* "$work"/
exec "$build/fuzz/fuzz_$name" -dict="$here/dict/$name.dict" -max_total_time="$seconds" \
    -artifact_prefix="$here/crash-$name-" -print_final_stats=1 "$@" "$work"
