#!/usr/bin/env bash
# Formats every source file by .clang-format; with --check, only lists what differs and fails.
set -euo pipefail
. "$(dirname "$0")/common.sh"
cd "$root"

format() {
  find . \( -path ./build -o -path './.*' \) -prune -o \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) -print0 | xargs -0 clang-format "$@"
}

case "$*" in
  "") format -i ;;
  --check) format --dry-run --Werror ||
             fail "the files above do not follow .clang-format" "Run tools/format.sh." ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
