#!/usr/bin/env bash
# Installs everything both builds need; quick when it is all there already.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

native_pkgs=(cmake g++ make dpkg-dev liblua5.4-dev libgtest-dev libgmock-dev googletest
             libbenchmark-dev libstb-dev libosmesa6-dev xvfb xauth)
win_pkgs=(g++-mingw-w64-i686 wine wine32:i386 libgl1:i386 libglx-mesa0:i386
          libgl1-mesa-dri:i386)

missing=()
have_i386=0
dpkg --print-foreign-architectures | grep -qx i386 && have_i386=1
for p in "${native_pkgs[@]}" "${win_pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
src_list=/etc/apt/sources.list.d/vorrel-deb-src.sources
lua_src="$here/.deps/lua5.4"

if [ ${#missing[@]} -eq 0 ] && [ $have_i386 -eq 1 ] && [ -d "$lua_src/src" ]; then
  exit 0
fi

# Only fetching Lua's sources is left: that needs no root once the deb-src entry is there.
system_ready=0
[ ${#missing[@]} -eq 0 ] && [ $have_i386 -eq 1 ] && [ -f "$src_list" ] && system_ready=1

if [ "$(id -u)" -ne 0 ] && [ $system_ready -eq 0 ]; then
  echo "setup: packages are missing; run this once as root:  sudo $0" >&2
  echo "  (it adds the i386 architecture and a deb-src entry for Debian's lua5.4 source, then runs" >&2
  echo "   apt-get install -y ${native_pkgs[*]} ${win_pkgs[*]})" >&2
  exit 1
fi

# A deb-src twin of each of the machine's own Debian entries, so no archive is named here.
write_source_entries() {
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$src_list" ] || continue
    awk 'BEGIN{RS="";ORS="\n\n"} /Types:[ \t]*deb/ && /URIs:[^\n]*debian/ {sub(/Types:[^\n]*/,"Types: deb-src"); print}' "$f"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      awk '{print "Types: deb-src\nURIs: "$2"\nSuites: "$3"\nComponents: "substr($0, index($0,$4))"\n"}'
  fi
}

install_system() {
  export DEBIAN_FRONTEND=noninteractive
  [ $have_i386 -eq 1 ] || dpkg --add-architecture i386
  [ -f "$src_list" ] || write_source_entries > "$src_list"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${native_pkgs[@]}" "${win_pkgs[@]}"
}

[ $system_ready -eq 1 ] || install_system

if [ ! -d "$lua_src/src" ]; then
  tmp=$(mktemp -d)
  (cd "$tmp" && apt-get source -qq lua5.4 >/dev/null)
  mkdir -p "$here/.deps"
  rm -rf "$lua_src"
  mv "$(find "$tmp" -maxdepth 1 -type d -name 'lua5.4-*' | head -n1)" "$lua_src"
  rm -rf "$tmp"
fi
