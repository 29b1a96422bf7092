# Installs the Debian packages the project needs, only those that are missing.
# Sourced by ./run and ./test; runs apt-get as root, or through sudo otherwise.

ZOZO_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev fonts-dejavu-core libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libzstd-dev libenet-dev iproute2
  qt6-svg-dev dpkg-dev desktop-file-utils appstream lintian systemd
)

zozo_install_deps() {
  local missing=() pkg
  for pkg in "${ZOZO_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures (once) and builds one build tree: zozo_build DIR [cmake options...]
# Everything, or only the targets that ZOZO_BUILD_TARGETS lists.
zozo_build() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  # shellcheck disable=SC2086 # a list of targets
  cmake --build "$dir" ${ZOZO_BUILD_TARGETS:+--target $ZOZO_BUILD_TARGETS}
}
