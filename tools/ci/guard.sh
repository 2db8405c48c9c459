#!/usr/bin/env bash
# The guard of `make test`: the tests wrote only into folders of their own. Fails, naming each
# file, when
#   - a tracked file of the clone changed, or an untracked file appeared outside the build folders;
#   - a test left something in its build folder's test-tmp (TMPDIR) or test-cwd (working folder),
#     or something new appeared in /tmp while the tests ran. `make test` runs its stages with a
#     /tmp of their own (tools/ci/private-tmp.sh), so whatever is there the tests made; where the
#     system allows none, /tmp is the machine's, and everything new there counts (other programs'
#     files too: the note says so);
#   - a test script names an absolute path, or a test source a fixed temporary folder (/tmp,
#     /var/tmp, /dev/shm), instead of the folders it makes for itself.
# On a clean clone the first test means `git status` must stay empty; in a working copy with
# changes of its own, the state recorded before the tests (`guard.sh record FILE`) is the baseline.
# Usage: guard.sh record FILE | guard.sh check FILE BUILD_FOLDER...
set -uo pipefail
cd "$(dirname "$0")/../.."

# Each changed or untracked path outside the build folders, with what it holds now.
clone_state() {
  git status --porcelain --untracked-files=all | while IFS= read -r entry; do
    path=${entry:3}
    sum=$( { sha256sum -- "$path" 2>/dev/null || echo gone; } | cut -c1-64)
    echo "$entry $sum"
  done
}

mode=$1 baseline=$2
shift 2
# What the system's temporary folder holds: the tests get a TMPDIR of their own, so whatever
# appears here while they run came from something that ignored it. Recorded with which /tmp it
# is (private to the tests, or the machine's): a check compares only within the same one.
system_tmp=/tmp
tmp_kind=${MYVUM_TEST_TMP:-shared}
tmp_state() { ls -A "$system_tmp" 2>/dev/null | sort; }

if [ "$mode" = record ]; then
  mkdir -p "$(dirname "$baseline")"
  clone_state > "$baseline"
  echo "$tmp_kind" > "$baseline.tmp-kind"
  tmp_state > "$baseline.tmp"
  exit 0
fi
problems=0
fail() { echo "guard: $*"; problems=$((problems + 1)); }

[ -f "$baseline" ] || : > "$baseline"
while IFS= read -r line; do
  fail "the tests changed the clone: ${line:0:-65}"
done < <(clone_state | sort | comm -13 <(sort "$baseline") -)

for build in "$@"; do
  for dir in "$build/test-tmp" "$build/test-cwd"; do
    [ -d "$dir" ] || continue
    while IFS= read -r left; do
      fail "a test left $left behind"
    done < <(find "$dir" -mindepth 1 -maxdepth 1)
  done
done

recorded_kind=$(cat "$baseline.tmp-kind" 2>/dev/null || echo "$tmp_kind")
if [ ! -f "$baseline.tmp" ] || [ "$recorded_kind" != "$tmp_kind" ]; then
  # Recorded in another /tmp than this one (a private one that is gone): nothing to compare.
  [ -f "$baseline.tmp" ] && echo "guard: /tmp not compared (recorded in a ${recorded_kind} /tmp, checked in a ${tmp_kind} one)"
  tmp_state > "$baseline.tmp"
fi
if [ "$tmp_kind" = private ]; then
  blame="a test wrote it (the tests ran with a /tmp of their own, made empty for them; use TMPDIR)"
else
  blame="something ignored the tests' TMPDIR; this /tmp is shared with the rest of the machine"
  blame+="${MYVUM_TEST_TMP_WHY:+ (${MYVUM_TEST_TMP_WHY})}, so it may be another program's file"
fi
while IFS= read -r left; do
  fail "$system_tmp/$left appeared while the tests ran: $blame"
done < <(tmp_state | comm -13 "$baseline.tmp" -)

# Script commands take paths as arguments; comments may say anything.
while IFS= read -r hit; do
  fail "a script names an absolute path: $hit"
done < <(grep -nE '^[[:space:]]*[a-z][a-z-]*([[:space:]]+[^#[:space:]]+)*[[:space:]]+(/[^[:space:]/]|~/)' tests/scripts/*.txt)

while IFS= read -r hit; do
  fail "a test names a fixed temporary folder: $hit"
done < <(grep -rnE '"(/tmp|/var/tmp|/dev/shm)(/|")' tests --include='*.cpp' --include='*.h' --include='*.java' --include='*.sh')

if [ "$problems" -gt 0 ]; then
  echo "guard: $problems problem(s): tests must write only into the folders they make (mkdtemp) and the build folder"
  exit 1
fi
echo "guard: the clone is as it was and every test kept to its own folders"
