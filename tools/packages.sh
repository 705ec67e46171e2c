# Sourced by ./run and ./test: the Debian packages that each needs, and their installation.

play_packages=(
  g++ cmake ninja-build ccache mold pkg-config fonts-noto-cjk
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev libplist-dev nlohmann-json3-dev libgumbo-dev libfmt-dev libcli11-dev
  libasio-dev libcpp-httplib-dev
  libcairo2-dev libpango1.0-dev libsndfile1-dev libespeak-ng-dev espeak-ng-data
)
test_packages=(git clang-format libgtest-dev libgmock-dev xvfb xauth xdotool default-jdk-headless)
bench_packages=(libbenchmark-dev)
fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This system has no apt. Make sure that it has what these Debian packages provide: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}" >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [arguments of cmake --build]
build() {
  local preset=$1 folder=build-$1
  shift
  [ "$preset" != release ] || folder=build
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$folder" "$@"
}
