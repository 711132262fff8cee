# shellcheck shell=bash disable=SC2034,SC2154 # suite_platforms, via and run are the leg's
# SPDX-FileCopyrightText: 2026 The diag developers
# SPDX-License-Identifier: MIT
# The chroot legs' qemu for the cross suites, sourced by .ci/chroot after
# lib.sh: suite_platforms holds the platforms ("ARCH NAME QEMU") whose
# suites run under qemu. tools/check-gates runs these functions alone.

# with_binfmt COMMAND...: runs COMMAND in a new user namespace that maps
# every id to itself and has its own binfmt_misc, with each platform's qemu
# registered there. Namespaces made inside it, as sbuild's, find the
# registrations there. The F flag of Debian's qemu-user-static formats
# opens the interpreter now, so it need not exist in the chroot. Status
# 125 says the kernel refused the private binfmt_misc (mount's status 32
# and its message, on standard error, say so); any other failure is the
# command's, or the namespace's made wrong.
with_binfmt() {
    local dir rw go_r go_w pid map status=0 qemus=()
    for platform in "${suite_platforms[@]}"; do
        read -r _ _ qemu <<<"$platform"
        qemus+=("$qemu")
    done
    # The inner shell waits for the maps on a pipe that both sides hold
    # before it starts: what is written stays there until it is read,
    # however late the reader comes, and the reader sees an end of file if
    # the writer goes first. (A FIFO opened by name keeps nothing once its
    # writer has closed it, so a late reader would wait for ever.)
    dir=$(mktemp -d)
    mkfifo "$dir/go"
    exec {rw}<>"$dir/go"
    # shellcheck disable=SC2094 # the two ends of one pipe, on purpose
    exec {go_r}<"$dir/go" {go_w}>"$dir/go"
    exec {rw}<&-
    rm -r "$dir"
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --user --mount -- bash -c '
        if ! read -r go <&3 || [ "$go" != go ]; then
            echo "with_binfmt: the id maps were not written" >&2
            exit 1
        fi
        exec 3<&-
        # The kernel refuses: mount fails (32) with EPERM, or knows no
        # binfmt_misc. Any other failure is not that.
        status=0
        refusal=$(mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>&1) || status=$?
        if [ "$status" != 0 ]; then
            echo "$refusal" >&2
            if [ "$status" = 32 ] && grep -qiE "permission denied|not permitted|unknown filesystem type" <<<"$refusal"; then
                exit 125
            fi
            echo "with_binfmt: mount failed (status $status), not for the kernel refusing it" >&2
            exit 1
        fi
        for qemu in $0; do
            update-binfmts --enable "$qemu" || { echo "with_binfmt: update-binfmts --enable $qemu failed" >&2; exit 1; }
        done
        exec "$@"' "${qemus[*]}" "$@" 3<&"$go_r" {go_r}<&- {go_w}>&- &
    pid=$!
    exec {go_r}<&-
    # The maps are written from outside once unshare has made the namespace.
    while [ "$(readlink "/proc/$pid/ns/user")" = "$(readlink /proc/self/ns/user)" ]; do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    for map in uid_map gid_map; do
        if ! echo '0 0 4294967295' >"/proc/$pid/$map"; then
            echo "with_binfmt: could not write /proc/$pid/$map" >&2
            status=1
            break
        fi
    done
    # Unless the maps were written, the inner shell reads an end of file.
    [ "$status" != 0 ] || echo go >&"$go_w"
    exec {go_w}>&-
    wait "$pid" || status=$?
    return "$status"
}

# registered QEMU: each platform's qemu is enabled in the machine's own
# binfmt_misc (a machine with an init system registers qemu-user-static's
# formats when it is installed).
registered() {
    local qemu
    for platform in "${suite_platforms[@]}"; do
        read -r _ _ qemu <<<"$platform"
        grep -qsx enabled "/proc/sys/fs/binfmt_misc/$qemu" || return 1
    done
}

# binfmt_probe: how the builds reach qemu, in via (with_binfmt, or the
# machine's own registrations), or run=no where there is none and the leg
# may go without; fails, saying why, on a failure it does not recognise.
binfmt_probe() {
    # Only the kernel's refusal of the mount (status 125) may turn the
    # private binfmt_misc off; any other failure of the probe fails the leg.
    local probe=0 reason
    reason=$(with_binfmt true 2>&1) || probe=$?
    reason=$(printf '%s' "$reason" | tr -s '\n' ' ')
    if [ "$probe" = 0 ]; then
        via=(with_binfmt)
        echo "chroot: qemu registered in a private binfmt_misc"
    elif [ "$probe" != 125 ]; then
        echo ".ci/chroot: the probe of a private binfmt_misc failed (status $probe): $reason" >&2
        return 1
    elif registered; then
        via=()
        echo "chroot: the kernel gives no private binfmt_misc ($reason); the machine's own qemu registrations serve"
    elif [ "${CI-}" = true ]; then
        echo ".ci/chroot: the kernel gives no private binfmt_misc ($reason) and the machine has no qemu registered: CI's machine must run the cross suites" >&2
        return 1
    else
        run=no
        echo "chroot: skipped: the kernel gives no private binfmt_misc ($reason) and the machine has no qemu registered; the cross suites inside the package builds did not run"
    fi
}
