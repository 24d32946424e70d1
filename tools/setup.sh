#!/usr/bin/env bash
# Installs what is missing from Debian's packages; quick when it is all there already.
#
#   tools/setup.sh native    for the native build
#   tools/setup.sh windows   also MinGW, Wine (with the i386 architecture) and Lua's sources
#   tools/setup.sh [all]     also the formatter: everything that ./test needs
set -euo pipefail
. "$(dirname "$0")/common.sh"

native=(cmake g++ make liblua5.4-dev libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
        libosmesa6-dev)
windows=(g++-mingw-w64-i686 googletest dpkg-dev xvfb xauth wine wine32:i386 libgl1:i386
         libglx-mesa0:i386 libgl1-mesa-dri:i386)
emulator=(wine64 qemu-user)

level=${1:-all}
case $level in
  native) packages=("${native[@]}") ;;
  windows) packages=("${native[@]}" "${windows[@]}") ;;
  all) packages=("${native[@]}" "${windows[@]}" clang-format) ;;
  *) echo "usage: $0 [native | windows | all]" >&2; exit 2 ;;
esac

command -v apt-get >/dev/null ||
  fail "there is no apt-get here" "Set-up needs Debian: use a Debian machine or container."

# --no-remove: rather fail than take away a package that the machine has.
apt_install() {
  apt-get install -y -qq --no-install-recommends --no-remove -o DPkg::Lock::Timeout=300 \
    -o Dpkg::Use-Pty=0 "$@" >/dev/null
}

# Finishes what an interrupted run left half done: dpkg configures what it can, apt fetches
# the missing dependencies and the packages that were cut off while being unpacked.
finish_interrupted() {
  local cut_off
  dpkg --configure -a >/dev/null 2>&1 || true
  mapfile -t cut_off < <(dpkg-query -W -f='${db:Status-Eflag} ${binary:Package}\n' |
                           sed -n 's/^reinstreq //p')
  apt_install --fix-broken --reinstall "${cut_off[@]}"
}

install_missing() {
  local package missing=()
  for package; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local forced=${VORREL_WINE_EMULATED:+VORREL_WINE_EMULATED=$VORREL_WINE_EMULATED }
  [ "$(id -u)" -eq 0 ] ||
    fail "these packages are missing: ${missing[*]}" \
         "Run this once, then try again:  sudo $forced$root/tools/setup.sh $level"

  echo "setup.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if [[ ${missing[*]} == *:i386* ]]; then
    dpkg --add-architecture i386 ||
      fail "cannot add the i386 architecture" "Mend what dpkg reports above, then try again."
  fi
  # One unreachable repository need not stop us: the installation shows whether it matters.
  apt-get update -qq || echo "setup.sh: apt-get update failed; trying the lists at hand" >&2
  { finish_interrupted && apt_install "${missing[@]}"; } ||
    fail "cannot install ${missing[*]}" \
         "Check the network and the disk, mend or remove any source file that apt names above, then try again."
}

install_missing "${packages[@]}"
[ "$level" != native ] || exit 0

if wine_needs_emulator; then install_missing "${emulator[@]}"; fi

# Under sudo, what lands in the checkout must still belong to its owner.
as_owner=()
if [ "$(id -u)" -eq 0 ] && [ "${SUDO_UID:-}" = "$(stat -c %u "$root")" ]; then
  as_owner=(setpriv --reuid "$SUDO_UID" --regid "$SUDO_GID" --init-groups)
fi
"${as_owner[@]}" "$root/tools/fetch-lua.sh"
