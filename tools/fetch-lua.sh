#!/usr/bin/env bash
# Puts Debian's Lua 5.4 source package, which the Windows build compiles, in .deps/lua5.4.
# apt runs on a private configuration, so this needs no root and leaves the system's alone.
set -euo pipefail
. "$(dirname "$0")/common.sh"
lua=$root/.deps/lua5.4
work=$root/.deps/fetching

[ ! -f "$lua/src/lapi.c" ] || exit 0
echo "fetch-lua.sh: fetching Debian's source package lua5.4"

{ rm -rf "$lua" "$work" && mkdir -p "$work"/{lists/partial,cache}; } ||
  fail "cannot write to $root/.deps" "Remove that folder or make it yours, then try again."
trap 'rm -rf "$work"' EXIT
cd "$work"

"$root/tools/deb-src.sh" /etc/apt "$work/etc"
# The system's update hooks work on the system's lists and caches: they must not run.
cat >apt.conf <<END
Dir::Etc::SourceList "$work/etc/sources.list";
Dir::Etc::SourceParts "$work/etc/sources.list.d";
Dir::State::Lists "$work/lists";
Dir::Cache "$work/cache";
#clear APT::Update::Pre-Invoke;
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
END

# A repository that offers no sources fails the update and does no harm.
apt-get -c apt.conf -q update >log 2>&1 || true
if ! apt-get -c apt.conf -q source lua5.4 >>log 2>&1; then
  cat log >&2
  fail "cannot fetch the source package lua5.4 (apt's words are above)" \
       "Check the network and that apt's sources name a Debian mirror with sources, then try again."
fi
# One rename, so an interrupted run never leaves half a tree that looks whole.
mv lua5.4-*/ "$lua"
