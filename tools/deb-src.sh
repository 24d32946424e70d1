#!/usr/bin/env bash
# deb-src.sh FROM TO: copies the apt sources under FROM (laid out as /etc/apt) to TO, every
# entry turned into a deb-src entry. Each file keeps its format and each entry its options,
# so apt reads the copies as it reads the originals.
set -euo pipefail
. "$(dirname "$0")/common.sh"
from=$1
to=$2

mkdir -p "$to/sources.list.d"
: >"$to/sources.list"
for file in "$from"/sources.list "$from"/sources.list.d/*.{list,sources}; do
  [ -f "$file" ] && [ -r "$file" ] || continue
  case $file in
    *.list) edit='s/^[[:space:]]*deb([[:space:]])/deb-src\1/' ;;
    *.sources) edit='s/^Types[[:space:]]*:.*/Types: deb-src/I' ;;
  esac
  sed -E "$edit" "$file" >"$to/${file#"$from"/}"
done

grep -rqE '^([[:space:]]*|Types: )deb-src' "$to" ||
  fail "no package source is set in $from/sources.list or $from/sources.list.d" \
       "Add Debian's archive there (man sources.list), then try again."
