#!/usr/bin/env bash
# Empties the folders the tests of one build folder write into: test-tmp (their TMPDIR) and
# test-cwd (their working folder), so that the guard sees only what this run left behind.
set -euo pipefail
for dir in "$1/test-tmp" "$1/test-cwd"; do
  mkdir -p "$dir"
  find "$dir" -mindepth 1 -delete
done
