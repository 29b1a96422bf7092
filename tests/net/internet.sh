# A test internet inside one network namespace of the test's own: a public
# namespace (the internet, where a friend's machine or a rendezvous stands)
# and homes, each a player's namespace behind a router's, joined by veth
# pairs. Nothing can leave: the outer namespace has no interface but
# loopback and what is made here, and the public namespace routes nowhere
# beyond its own network. Sourced by test scripts:
#
#   source tests/net/internet.sh
#   internet_enter "$0" "$@"     # re-runs the script inside the outer
#                                 # namespace, or exits 77 where none can be made
#   internet_up                   # the public namespace; everything goes at exit
#   home_add NAME KIND            # KIND: plain, symmetric, upnp or natpmp
#   in_home NAME cmd...           # runs cmd at the player's machine of a home
#   in_router NAME cmd...         # ... at its router
#   in_public cmd...              # ... in the internet
#   public_address NAME           # a home's address on the internet (its
#                                 # router's), or the public machine's for "public"
#   home_address NAME             # the player's machine's address in its home
#   router_leases NAME            # the port mappings the router's daemon holds
#   router_forwards NAME          # the port forwards in the router's rules
#   router_restart NAME           # the router's daemon is switched off and on
#
# Router kinds:
#   plain      nftables masquerade, which keeps a socket's outside port for
#              every destination: a path punched from inside lets a peer in
#   symmetric  masquerade fully-random, a new outside port for each
#              destination: no punched path works, only a relay
#   upnp       plain NAT with Debian's miniupnpd (nftables backend): UPnP IGD
#              and NAT-PMP
#   natpmp     the same daemon with UPnP off: NAT-PMP alone
#
# Every process started here is ended by internet_down (at exit, also on an
# error or a signal), and every namespace removed. A script that has more
# to clean defines internet_cleanup, which internet_down calls first.

# The addresses, all in one place. The internet's are ordinary unicast
# ones, as miniupnpd refuses a reserved or documentation range on its
# outside interface; nothing sent to them can leave the outer namespace.
INTERNET_PREFIX=64.99.0          # the internet: a /24
INTERNET_PUBLIC_HOST=1           # the public machine: 64.99.0.1
INTERNET_FIRST_ROUTER=11         # routers: 64.99.0.11, .12, ...
HOME_PREFIX=192.168.1            # every home's network, as at most homes
HOME_ROUTER_HOST=1
HOME_PLAYER_HOST=2

internet_dir=''
declare -A internet_homes=() internet_kinds=() internet_daemon_of=()
internet_daemons=()

# Re-runs the calling script inside a new network and mount namespace
# (the latter so that `ip netns` keeps its names in a private /run/netns),
# or exits 77 where none can be made.
internet_enter() {
  local script=$1
  shift
  [ "${ZOZO_INTERNET_OUTER:-}" = 1 ] && return 0
  if ! unshare -n -m true 2>/dev/null || ! command -v nft >/dev/null; then
    echo "no network namespace can be made here (unshare -n -m needs root, and nftables)"
    exit 77
  fi
  ZOZO_INTERNET_OUTER=1 ZOZO_INTERNET_HOST_NETNS=$(readlink /proc/self/ns/net) \
    exec unshare -n -m --propagation private "$script" "$@"
}

internet_up() {
  [ "${ZOZO_INTERNET_OUTER:-}" = 1 ] || { echo "internet_up: call internet_enter first" >&2; return 1; }
  internet_dir=$(mktemp -d /tmp/zozo-internet.XXXXXX)
  trap internet_down EXIT
  trap 'exit 130' INT TERM
  mkdir -p /run/netns
  mount -t tmpfs zozo-netns /run/netns
  ip link set lo up
  ip netns add public
  in_public ip link set lo up
  in_public ip link add inet type bridge
  in_public ip addr add "$INTERNET_PREFIX.$INTERNET_PUBLIC_HOST/24" dev inet
  in_public ip link set inet up
}

internet_down() {
  local status=$? ns pid
  trap - EXIT INT TERM
  if declare -F internet_cleanup >/dev/null; then
    internet_cleanup || true
  fi
  # What is left running ends here, unannounced: the script's own jobs
  # first (a job would tell of its command's end), then the daemons, then
  # whatever else runs in a namespace of ours.
  for pid in $(jobs -p); do
    kill -KILL "$pid" 2>/dev/null || true
  done
  disown -a 2>/dev/null || true
  for pid in "${internet_daemons[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for ns in $(ip netns list 2>/dev/null | awk '{ print $1 }'); do
    for pid in $(ip netns pids "$ns" 2>/dev/null); do
      kill -KILL "$pid" 2>/dev/null || true
    done
    ip netns delete "$ns" 2>/dev/null || true
  done
  [ -n "$internet_dir" ] && rm -rf "$internet_dir"
  internet_dir=''
  exit "$status"
}

in_public() { ip netns exec public "$@"; }
in_home() { local name=$1; shift; ip netns exec "h-$name" "$@"; }
in_router() { local name=$1; shift; ip netns exec "r-$name" "$@"; }

public_address() {
  if [ "$1" = public ]; then
    echo "$INTERNET_PREFIX.$INTERNET_PUBLIC_HOST"
  else
    [ -n "${internet_homes[$1]:-}" ] || { echo "public_address: no home $1" >&2; return 1; }
    echo "$INTERNET_PREFIX.$((INTERNET_FIRST_ROUTER + internet_homes[$1]))"
  fi
}

home_address() { echo "$HOME_PREFIX.$HOME_PLAYER_HOST"; }

# A home: the player's namespace h-NAME behind the router's r-NAME.
home_add() {
  local name=$1 kind=$2
  case $kind in plain | symmetric | upnp | natpmp) ;; *) echo "home_add: no router kind $kind" >&2; return 1 ;; esac
  [ -z "${internet_homes[$name]:-}" ] || { echo "home_add: home $name is there already" >&2; return 1; }
  local index=${#internet_homes[@]}
  internet_homes[$name]=$index
  internet_kinds[$name]=$kind
  local router=r-$name home=h-$name wan
  wan=$(public_address "$name")
  ip netns add "$router"
  ip netns add "$home"
  in_router "$name" ip link set lo up
  in_home "$name" ip link set lo up
  # The router's outside, on the internet's bridge.
  ip link add "p-$name" netns public type veth peer name wan netns "$router"
  in_public ip link set "p-$name" master inet up
  in_router "$name" ip addr add "$wan/24" dev wan
  in_router "$name" ip link set wan up
  in_router "$name" ip route add default via "$INTERNET_PREFIX.$INTERNET_PUBLIC_HOST"
  # The home's network.
  ip link add lan netns "$router" type veth peer name eth0 netns "$home"
  in_router "$name" ip addr add "$HOME_PREFIX.$HOME_ROUTER_HOST/24" dev lan
  in_router "$name" ip link set lan up
  in_home "$name" ip addr add "$HOME_PREFIX.$HOME_PLAYER_HOST/24" dev eth0
  in_home "$name" ip link set eth0 up
  in_home "$name" ip route add default via "$HOME_PREFIX.$HOME_ROUTER_HOST"
  in_router "$name" sysctl -qw net.ipv4.ip_forward=1
  case $kind in
    plain) router_nat "$name" masquerade ;;
    symmetric) router_nat "$name" "masquerade fully-random" ;;
    upnp | natpmp)
      router_chains "$name"
      router_nat "$name" masquerade
      router_daemon "$name" "$([ "$kind" = upnp ] && echo yes || echo no)"
      ;;
  esac
}

# The router's firewall and NAT: the home's machines go out, and only what
# answers them (or what a port mapping lets in) comes back.
router_nat() {
  local name=$1 masquerade=$2
  if ! in_router "$name" nft list table inet filter >/dev/null 2>&1; then
    in_router "$name" nft -f - <<'NFT'
table inet filter {
  chain input { type filter hook input priority 0; policy accept; }
  chain forward { type filter hook forward priority 0; policy drop; }
  chain postrouting { type nat hook postrouting priority 100; policy accept; }
}
NFT
    # Nothing from outside reaches the router itself but answers, as at a
    # home router. A datagram it took in would leave a conntrack entry that
    # holds its outside port towards the sender, so that a home machine's
    # first datagram back to that sender would go out from another port.
    in_router "$name" nft -f - <<'NFT'
add rule inet filter input iifname "wan" ct state established,related accept
add rule inet filter input iifname "wan" drop
NFT
  fi
  in_router "$name" nft -f - <<NFT
add rule inet filter forward ct state established,related accept
add rule inet filter forward iifname "lan" oifname "wan" accept
add rule inet filter postrouting oifname "wan" $masquerade
NFT
}

# The chains miniupnpd fills, made by the package's own nft_init.sh before
# any other rule (it makes nothing where the table is there already).
router_chains() {
  local name=$1 dir=$internet_dir/r-$1
  mkdir -p "$dir"
  # The package's script reads the names of its table and chains from
  # miniupnpd_functions.sh beside it, which Debian ships only for the
  # iptables backend: the nftables one's names are written here, and the
  # script runs with this folder as its /tmp (where it writes its rules).
  cp /etc/miniupnpd/nft_init.sh "$dir/"
  cat >"$dir/miniupnpd_functions.sh" <<'SH'
NFT=$(command -v nft)
TABLE=filter
NAT_TABLE=filter
CHAIN=miniupnpd
PREROUTING_CHAIN=prerouting_miniupnpd
POSTROUTING_CHAIN=postrouting_miniupnpd
SH
  in_router "$name" unshare -m --propagation private \
    sh -c 'mount --bind "$1" /tmp && exec sh /tmp/nft_init.sh' sh "$dir" >"$dir/nft_init.log" 2>&1
}

# Debian's miniupnpd (nftables backend) at the router, NAT-PMP on and UPnP
# on or off. Its settings, pid file, lease file and log are the test's.
router_daemon() {
  local name=$1 upnp=$2 dir=$internet_dir/r-$1
  cat >"$dir/miniupnpd.conf" <<CONF
ext_ifname=wan
listening_ip=lan
http_port=0
enable_upnp=$upnp
enable_natpmp=yes
secure_mode=yes
system_uptime=no
notify_interval=60
lease_file=$dir/leases
uuid=$(printf '5a0a0000-0000-4000-8000-%012d' "${internet_homes[$name]}")
min_lifetime=1
upnp_table_name=filter
upnp_nat_table_name=filter
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
allow 1024-65535 $HOME_PREFIX.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
  # Not through in_router, so that $! is the daemon itself.
  ip netns exec "r-$name" miniupnpd -d -f "$dir/miniupnpd.conf" -P "$dir/miniupnpd.pid" >>"$dir/miniupnpd.log" 2>&1 &
  internet_daemons+=($!)
  internet_daemon_of[$name]=$!
  # Ready once it listens for NAT-PMP (and, with UPnP, for SSDP).
  local tries
  for tries in $(seq 50); do
    if in_router "$name" ss -uln | grep -q ":5351 " &&
      { [ "$upnp" = no ] || in_router "$name" ss -uln | grep -q ":1900 "; }; then
      return 0
    fi
    sleep 0.1
  done
  echo "miniupnpd did not start at router $name:" >&2
  cat "$dir/nft_init.log" "$dir/miniupnpd.log" >&2
  return 1
}

# The router restarts its daemon, as a router does that is switched off
# and on: what it holds comes back from its lease file, but it answers
# UPnP at another address (a new HTTP port).
router_restart() {
  local name=$1 pid=${internet_daemon_of[$1]} tries
  kill "$pid"
  for tries in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$pid" 2>/dev/null || true
  router_daemon "$name" "$([ "${internet_kinds[$name]}" = upnp ] && echo yes || echo no)"
}

# What the router's daemon holds: its lease file's lines (protocol,
# outside port, inside address and port, end, description), one a line.
router_leases() { cat "$internet_dir/r-$1/leases" 2>/dev/null || true; }
# The port forwards in the router's nftables rules, one a line.
router_forwards() { in_router "$1" nft list chain inet filter prerouting_miniupnpd | grep -E 'dnat' || true; }
# The daemon's log, to show when something went wrong.
router_log() { cat "$internet_dir/r-$1/miniupnpd.log" 2>/dev/null || true; }
