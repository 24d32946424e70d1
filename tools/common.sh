# Sourced by the project's scripts.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# fail WHAT_FAILED WHAT_TO_DO
fail() {
  printf '%s: %s\n  %s\n' "$(basename "$0")" "$1" "$2" >&2
  exit 1
}

# Debian's 32-bit Wine is a 32-bit Linux program, which some kernels refuse to start.
wine_loader=/usr/lib/wine/wine
wine_needs_emulator() {
  [ "${VORREL_WINE_EMULATED:-0}" != 0 ] || ! "$wine_loader" --version >/dev/null 2>&1
}

# build NAME [TARGET]: configures build/NAME and builds the target, or everything.
build() {
  local options
  case $1 in
    native) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    release) options=(-DCMAKE_BUILD_TYPE=Release) ;;
    asan) options=(-DCMAKE_BUILD_TYPE=Debug -DVORREL_SANITIZE=ON) ;;
    win) options=(-DCMAKE_BUILD_TYPE=Release --toolchain "$root/cmake/mingw-i686.cmake") ;;
  esac
  cmake -S "$root" -B "$root/build/$1" "${options[@]}" >/dev/null
  cmake --build "$root/build/$1" -j"$(nproc)" --target "${2:-all}"
}
