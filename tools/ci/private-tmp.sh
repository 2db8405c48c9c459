#!/usr/bin/env bash
# Runs a command (the stages of `make test`) with a /tmp of its own: an empty tmpfs in a mount
# namespace of its own, gone when the command ends. Whatever then appears in /tmp was made by
# the command's own processes, so the guard can blame the tests for it; what other programs of the
# machine make in the real /tmp meanwhile stays out of the tests' sight and out of the guard's.
#   as root:     a mount namespace (unshare --mount);
#   otherwise:   a user namespace that maps only the caller's own user, with a mount namespace;
#                the capabilities it grants serve the mount alone and are dropped before the
#                command starts, so the tests run with the caller's ordinary rights.
# What the command needs from under /tmp (the clone, $HOME, the compiler cache: a CI runner often
# clones into /tmp) is bound into the new /tmp at the same path, so it stays where it was.
# Where neither namespace is allowed (a container without the privilege, a kernel without user
# namespaces), the command runs with the shared /tmp, says so, and the guard falls back to
# counting everything new there (MYVUM_TEST_TMP=shared, with the reason in MYVUM_TEST_TMP_WHY).
# Usage: private-tmp.sh COMMAND [ARGUMENT...]
set -uo pipefail

# The empty /tmp, with each folder named in MYVUM_KEEP_UNDER_TMP (one a line, outer ones first)
# bound back at its own path: each is opened before the mount hides it and bound from its
# descriptor after (not canonicalized, so the kernel follows the descriptor, not its path).
mount_private_tmp() {
    local path fd entry kept=()
    while IFS= read -r path; do
        [ -n "$path" ] || continue
        exec {fd}< "$path" || return 1
        kept+=("$fd:$path")
    done <<< "${MYVUM_KEEP_UNDER_TMP:-}"
    mount -t tmpfs -o mode=1777 myvum-test-tmp /tmp || return 1
    for entry in "${kept[@]}"; do
        fd=${entry%%:*} path=${entry#*:}
        mkdir -p -- "$path" && mount --no-canonicalize --bind "/proc/self/fd/$fd" "$path" || return 1
        exec {fd}<&-
    done
}

if [ "${1:-}" = --inside ]; then
    shift
    mount_private_tmp || exit 125
    export MYVUM_TEST_TMP=private
    [ "${MYVUM_USER_NAMESPACE:-}" = 1 ] || exec "$@"
    unset MYVUM_USER_NAMESPACE
    exec setpriv --inh-caps=-all --ambient-caps=-all -- "$@"
fi
# Inside a private /tmp already (make test called from within it).
if [ "${MYVUM_TEST_TMP:-}" = private ]; then exec "$@"; fi

# The fallback: the command with the machine's /tmp, and the reason said once here.
run_shared() {
    local reason=$1
    shift
    unset MYVUM_USER_NAMESPACE
    echo "private-tmp: the tests share /tmp with the rest of the machine ($reason); anything new there is counted against them"
    MYVUM_TEST_TMP=shared MYVUM_TEST_TMP_WHY="$reason" exec "$@"
}

# What must stay where it is: hidden under an empty /tmp it would be lost to the tests.
under_tmp() {
    local path
    path=$(realpath -m -- "$1" 2> /dev/null) || return 1
    [ "$path" = /tmp ] || [ "${path#/tmp/}" != "$path" ]
}
needed=("$PWD" "${HOME:-/}")
if command -v ccache > /dev/null; then needed+=("$(ccache -k cache_dir 2> /dev/null || echo /)"); fi
keep=()
for path in "${needed[@]}"; do
    under_tmp "$path" || continue
    path=$(realpath -m -- "$path")
    # The compiler cache may not be made yet: made here, it outlives the private /tmp.
    mkdir -p -- "$path" 2> /dev/null || continue
    [ "$path" != /tmp ] || run_shared "/tmp itself is needed" "$@"
    keep+=("$path")
done
# Outer folders first, so an inner one is bound inside the outer one already in place.
MYVUM_KEEP_UNDER_TMP=$(printf '%s\n' "${keep[@]}" | awk 'NF' | sort -u | awk '{ print length, $0 }' | sort -n | cut -d' ' -f2-)
export MYVUM_KEEP_UNDER_TMP

self=$(realpath -- "$0")
if [ "$(id -u)" = 0 ]; then
    namespace=(unshare --mount --propagation private)
else
    namespace=(unshare --user --map-current-user --keep-caps --mount --propagation private)
    export MYVUM_USER_NAMESPACE=1
fi
# A trial first: a command that fails must not be mistaken for a namespace that cannot be made.
if ! why=$("${namespace[@]}" -- bash -c "$(declare -f mount_private_tmp); mount_private_tmp" 2>&1); then
    run_shared "no private /tmp here: ${why:-unshare failed}" "$@"
fi
exec "${namespace[@]}" -- bash "$self" --inside "$@"
