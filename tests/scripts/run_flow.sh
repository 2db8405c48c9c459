#!/bin/sh
# Runs one flow script headless on a fresh data folder. Passes when the runner exits with the
# expected code and, when one is given, prints the expected summary line.
myvum=$1 data=$2 script=$3 want_exit=$4 want_summary=$5
# A flow that reads the wall clock must not depend on the day it runs.
if ! grep -q '^clock ' "$script"; then
    echo "run_flow: $script sets no clock (add a 'clock YYYY-MM-DDTHH:MM:SS' line)"
    exit 1
fi
rm -rf "$data"
out=$("$myvum" --headless --data-dir "$data" --script "$script")
code=$?
printf '%s\n' "$out"
if [ "$code" != "$want_exit" ]; then
    echo "run_flow: exit code $code, expected $want_exit"
    exit 1
fi
if [ -n "$want_summary" ] && ! printf '%s\n' "$out" | grep -qxF "$want_summary"; then
    echo "run_flow: no line '$want_summary'"
    exit 1
fi
exit 0
