# Installs the Debian packages the project needs, only those that are missing.
# Sourced by ./run and ./test; runs apt-get as root, or through sudo otherwise.

# The test internet (tests/net/internet.sh) has routers of nftables and
# miniupnpd, asked by Debian's UPnP and NAT-PMP clients in its self-test;
# the game asks them through libminiupnpc and libnatpmp.
ZOZO_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev fonts-dejavu-core libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libzstd-dev libenet-dev iproute2
  libminiupnpc-dev libnatpmp-dev
  nftables miniupnpd-nftables miniupnpc natpmpc
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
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
  zozo_no_services "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Runs an install that starts no service on this machine: the tests start
# their own daemons (miniupnpd) inside network namespaces, and nothing of
# theirs may run outside. miniupnpd-nftables alone brings no service; should
# Debian's miniupnpd package (its service) ever come along, it is told not
# to start the daemon, and invoke-rc.d is told to start nothing meanwhile.
zozo_no_services() {
  local sudo=()
  [ "$1" = sudo ] && { sudo=(sudo); }
  "${sudo[@]}" sh -c 'echo "miniupnpd miniupnpd/start_daemon boolean false" | debconf-set-selections' || true
  local guard=/usr/sbin/policy-rc.d added=0 status=0
  if [ ! -e "$guard" ]; then
    "${sudo[@]}" sh -c "printf '#!/bin/sh\nexit 101\n' >$guard && chmod 755 $guard" && added=1
  fi
  "$@" || status=$?
  [ $added = 1 ] && "${sudo[@]}" rm -f "$guard"
  return $status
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
