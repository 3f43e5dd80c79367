#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on disks that fail it as a teacher's may: a 64 KB disk that fills up
# (VP_SMALL_DISK), a read-only disk with a list on it (VP_READ_ONLY_DISK) and one with a list that
# cannot be read (VP_READ_ONLY_DAMAGED), each for the first class and a second. They are tmpfs
# mounts in a mount namespace of the test's own, which an unprivileged user may make too. Where the kernel allows no such namespace, the
# test runs without them and says which of its checks it skips.
# Usage: with_small_disk.sh TEST [ARGS...]; TEST --write-list FILE writes a list of three codes,
# TEST --write-classes FILE a list of two classes with the second shown.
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
# In eerste/, the one list of before there were classes: three codes, written by the test itself,
# or a file that is no list. In tweede/, two classes, the second shown, its list the same.
for disk in read-only damaged; do
    mkdir "$scratch/$disk/eerste" "$scratch/$disk/tweede"
    "$1" --write-list "$scratch/$disk/tweede/klascodes.txt"
    "$1" --write-classes "$scratch/$disk/tweede/klassen.txt"
done
"$1" --write-list "$scratch/read-only/eerste/klascodes.txt"
"$1" --write-list "$scratch/read-only/tweede/klascodes-2.txt"
printf '\211PNG\r\n\032\n' > "$scratch/damaged/eerste/klascodes.txt"
printf '\211PNG\r\n\032\n' > "$scratch/damaged/tweede/klascodes-2.txt"
mount -o remount,ro "$scratch/read-only"
mount -o remount,ro "$scratch/damaged"
export VP_SMALL_DISK="$scratch/small" VP_READ_ONLY_DISK="$scratch/read-only" \
       VP_READ_ONLY_DAMAGED="$scratch/damaged"
"$@"
