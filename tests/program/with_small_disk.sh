#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on disks that fail it as a teacher's may: a 64 KB disk that fills up
# (VP_SMALL_DISK), a read-only disk with a list on it (VP_READ_ONLY_DISK) and one with a list that
# cannot be read (VP_READ_ONLY_DAMAGED). They are tmpfs mounts in a mount namespace of the test's
# own, which an unprivileged user may make too. Where the kernel allows no such namespace, the
# test runs without them and says which of its checks it skips.
# Usage: with_small_disk.sh TEST [ARGS...]; TEST --write-list FILE writes a list of three codes.
set -euo pipefail

if [ -z "${VP_DISK_NAMESPACE:-}" ]; then
    if VP_DISK_NAMESPACE=1 unshare --user --map-root-user --mount true 2>/dev/null; then
        VP_DISK_NAMESPACE=1 exec unshare --user --map-root-user --mount "$0" "$@"
    fi
    echo "with_small_disk.sh: no mount namespace here; the disk checks are skipped" >&2
    exec "$@"
fi

scratch=$(mktemp -d)
trap 'umount "$scratch"/* 2>/dev/null || true; rm -rf "$scratch"' EXIT
mkdir "$scratch/small" "$scratch/read-only" "$scratch/damaged"
mount -t tmpfs -o size=64k tmpfs "$scratch/small"
mount -t tmpfs -o size=1m tmpfs "$scratch/read-only"
mount -t tmpfs -o size=1m tmpfs "$scratch/damaged"
# A list of three codes, written by the test itself.
"$1" --write-list "$scratch/read-only/klascodes.txt"
printf '\211PNG\r\n\032\n' > "$scratch/damaged/klascodes.txt"
mount -o remount,ro "$scratch/read-only"
mount -o remount,ro "$scratch/damaged"
export VP_SMALL_DISK="$scratch/small" VP_READ_ONLY_DISK="$scratch/read-only" \
       VP_READ_ONLY_DAMAGED="$scratch/damaged"
"$@"
