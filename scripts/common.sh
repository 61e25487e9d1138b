# What the scripts have in common. To be sourced.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ make cmake libncurses-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux procps)
check_packages=(clang libclang-rt-dev clang-format clang-tidy)

# need_packages PACKAGE...: installs those that are missing; off Debian it can only name them.
need_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Make sure that you have what it calls: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing the missing Debian packages: ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET: sets up build/PRESET, afresh if it was made before the checkout was moved.
configure() {
  local tree=$root/build/$1
  grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$tree/CMakeCache.txt" || rm -rf -- "$tree"
  (cd "$root" && cmake --preset "$1" --log-level=WARNING)
}

# build PRESET: builds into build/PRESET.
build() {
  configure "$1" && (cd "$root" && cmake --build --preset "$1" --parallel "$(nproc)")
}
