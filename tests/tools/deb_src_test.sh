#!/usr/bin/env bash
# deb_src_test.sh DEB_SRC_SH: each way of writing apt's sources gives entries in which apt
# itself finds the same archives, with their options. Nothing is fetched.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The source indexes that apt reads from the converted entries, or the first complaint.
indexes() {
  "$script" "$work/from" "$work/to" 2>&1 || return 0
  apt-get indextargets --no-release-info --format '$(SITE) $(RELEASE) $(COMPONENT)' \
    -o Dir::Etc::SourceList="$work/to/sources.list" -o Dir::State::Lists="$work" \
    -o Dir::Etc::SourceParts="$work/to/sources.list.d" 'Created-By: Sources' 2>&1 | sort
}

# row FILE CONTENTS EXPECTED_PATTERN [OPTION_KEPT]
row() {
  rm -rf "$work/from" "$work/to"
  mkdir -p "$work/from/sources.list.d"
  printf '%b\n' "$2" >"$work/from/$1"
  local got
  got=$(indexes | paste -sd,) || true
  if [[ $got != $3 ]] || { [ $# -eq 4 ] && ! grep -rqF "$4" "$work/to"; }; then
    printf 'FAILED: %s holding\n%b\nexpected: %s %s\ngot: %s\n\n' "$1" "$2" "$3" "${4:-}" "$got"
    status=1
  fi
}

a=http://a.invalid/debian
b=http://b.invalid/mirror
none='*no package source is set*Add*'
row sources.list "deb $a stable main contrib" "$a stable contrib,$a stable main"
row sources.list "deb [arch=amd64 signed-by=/k.gpg] $a stable main" "$a stable main" signed-by=/k.gpg
row sources.list "# deb $b old main\n  deb\t$a stable main # why" "$a stable main"
row sources.list "# only\n#deb $a stable main" "$none"
row sources.list.d/a.list "deb $b stable main" "$b stable main"
row sources.list.d/a.list.disabled "deb $b stable main" "$none"
row sources.list.d/a.sources \
  "Types: deb\n# why\nURIs: $b\nSuites: one two\nComponents: main\nSigned-By: /k.gpg" \
  "$b one main,$b two main" "Signed-By: /k.gpg"
row sources.list.d/a.sources \
  "URIs: $a\ntypes: deb\nSuites: s\nComponents: main\n\nEnabled: no\nTypes: deb deb-src\nURIs: $b\nSuites: s\nComponents: main" \
  "$a s main"
exit $status
