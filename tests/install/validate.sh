#!/usr/bin/env bash
# Reads a desktop file as the desktop's own validator does and fails on anything it reports,
# hints included.
#   validate.sh desktop-entry FILE   desktop-file-validate (Debian's desktop-file-utils)
#   validate.sh metainfo FILE        appstreamcli validate (Debian's appstream)
set -uo pipefail
kind=$1
file=$2
case $kind in
  desktop-entry) tool=desktop-file-validate; package=desktop-file-utils; command=(desktop-file-validate "$file") ;;
  metainfo) tool=appstreamcli; package=appstream; command=(appstreamcli validate --no-net --strict "$file") ;;
  *) echo "unknown kind: $kind" >&2; exit 2 ;;
esac
if ! command -v "$tool" >/dev/null; then
  echo "$tool is missing: install $package (scripts/install-deps.sh does)" >&2
  exit 1
fi
output=$("${command[@]}" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"
# desktop-file-validate says nothing about a file it has nothing to say about.
if [ "$kind" = desktop-entry ] && [ -n "$output" ]; then
  exit 1
fi
exit 0
