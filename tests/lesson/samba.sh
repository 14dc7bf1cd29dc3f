# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A school's file server in a test: a Samba server on the loopback address
# with a share of its own, and the share mounted through FUSE once for every
# simulated computer. Sourced after tests/e2e/lib.sh, which gives $work,
# spawn, track and on_exit:
#
#   samba_start                    smbd on a free port, its share in $share_dir
#   samba_stop                     ends it and every connection it serves
#   samba_freeze / samba_thaw      SIGSTOP / SIGCONT to the same processes
#   samba_account USER             lets the machine's account USER log in too
#                                  (root always may), with the same password
#   samba_mount VAR NAME [OPTS] [USER]
#                                  a computer NAME: the share mounted at the
#                                  path VAR is set to, logged in as USER (by
#                                  default root); OPTS are FUSE options
#   samba_unmount NAME             takes that computer's mount away
#
# Everything lives under $work/samba; the server, its connections and the
# mounts are ended by their PIDs and mount points, on exit too. Nothing is
# ever ended by name: other runs of this test may share the machine.

# smbd lives in sbin, which a clean environment's PATH leaves out.
samba_smbd=$(PATH=$PATH:/usr/sbin:/sbin command -v smbd)
samba_dir=
samba_port=
samba_pid=
share_dir=
samba_password=
declare -A samba_mounts=()    # computer -> mount point
declare -A samba_clients=()   # computer -> smbnetfs PID

# A TCP port nobody on this machine uses, listening or connected: random in
# the unprivileged range above the usual ephemeral ports' start.
samba_free_port() {
    local used port _
    used=$(awk 'NR > 1 { split($2, a, ":"); print a[2] }' /proc/net/tcp /proc/net/tcp6 2>/dev/null)
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 12000))
        grep -qx "$(printf '%04X' "$port")" <<<"$used" || { echo "$port"; return 0; }
    done
    return 1
}

# Whether the process PID holds a socket listening on TCP port PORT: the
# server is ours, not another run's that took the port first.
samba_listening() {
    local pid=$1 port=$2 inodes fd
    inodes=$(awk -v p="$(printf '%04X' "$port")" \
        'NR > 1 && $4 == "0A" { split($2, a, ":"); if (a[2] == p) print $10 }' /proc/net/tcp /proc/net/tcp6 2>/dev/null)
    [[ -n $inodes ]] || return 1
    for fd in /proc/"$pid"/fd/*; do
        [[ $(readlink "$fd" 2>/dev/null) =~ ^socket:\[([0-9]+)\]$ ]] || continue
        grep -qx "${BASH_REMATCH[1]}" <<<"$inodes" && return 0
    done
    return 1
}

# The server's processes: smbd itself and the children it forked, one for
# each connection, and theirs. Only while $samba_pid is the smbd this file
# started with its own configuration, and only processes that are that smbd
# program: nothing else is ever listed, whatever the variable holds.
samba_processes() {
    [[ -n $samba_pid && -n $samba_dir && $samba_pid != 1 ]] || return 0
    tr '\0' ' ' <"/proc/$samba_pid/cmdline" 2>/dev/null | grep -qF -- "-s $samba_dir/smb.conf" || return 0
    local p exe
    exe=$(readlink -f "$samba_smbd")
    # "PID (NAME) STATE PPID ...", where NAME may hold anything; a process
    # that ends while this reads is left out.
    for p in $(cat /proc/[0-9]*/stat 2>/dev/null | awk -v root="$samba_pid" '
        { line = $0; sub(/.*\) /, "", line); split(line, f, " "); parent[$1] = f[2] }
        END {
            n = 1; all[1] = root
            for (i = 1; i <= n; i++) for (p in parent) if (parent[p] == all[i]) all[++n] = p
            for (i = 1; i <= n; i++) print all[i]
        }'); do
        [[ $(readlink "/proc/$p/exe" 2>/dev/null) == "$exe" ]] && printf '%s ' "$p"
    done
    echo
}

samba_write_config() {
    local d=$samba_dir
    mkdir -p "$d"/{lock,state,cache,pid,private,ncalrpc,log} "$share_dir"
    cat >"$d/smb.conf" <<EOF
[global]
    interfaces = 127.0.0.1
    bind interfaces only = yes
    smb ports = $samba_port
    disable netbios = yes
    load printers = no
    printing = bsd
    printcap name = /dev/null
    disable spoolss = yes
    server role = standalone server
    server min protocol = SMB2
    passdb backend = tdbsam:$d/private/passdb.tdb
    lock directory = $d/lock
    state directory = $d/state
    cache directory = $d/cache
    pid directory = $d/pid
    private dir = $d/private
    ncalrpc dir = $d/ncalrpc
    log file = $d/log/smbd.log
    max log size = 0
    log level = 1
    usershare path =
[class]
    path = $share_dir
    read only = no
    # Each pupil's files are the pupil's account's; what the suite creates
    # takes its parent folder's permissions, as a school's share is set up
    # for pupils writing under their own accounts (a client's chmod through
    # FUSE does nothing).
    inherit permissions = yes
EOF
}

# samba_start: the server, on the port found before or on a new free one;
# after samba_stop it comes back on the same port, so that the mounts find
# it again.
samba_start() {
    local first=
    if [[ -z $samba_dir ]]; then
        samba_dir=$work/samba
        share_dir=$samba_dir/share
        samba_password=pw$RANDOM$RANDOM
        first=1
    fi
    local attempt _
    for attempt in 1 2 3 4 5; do
        if [[ -n $first ]]; then
            samba_port=$(samba_free_port) || { echo "FAIL: no free port" >&2; return 1; }
            samba_write_config
            samba_account root || return 1
        fi
        # A group of its own: smbd ends its process group when it stops, and
        # without one that would be this script's. setsid keeps the PID.
        spawn samba_pid setsid "$samba_smbd" --foreground --no-process-group -s "$samba_dir/smb.conf" \
            >>"$samba_dir/log/stdout" 2>&1
        for _ in $(seq 100); do
            samba_listening "$samba_pid" "$samba_port" && return 0
            kill -0 "$samba_pid" 2>/dev/null || break
            sleep 0.05
        done
        # Another program took the port in between: a new one, unless the
        # mounts already point at this one.
        stop samba_pid
        [[ -n $first ]] || sleep 0.5
    done
    echo "FAIL: smbd does not listen on port $samba_port" >&2
    tail -n 20 "$samba_dir"/log/* >&2
    return 1
}

samba_account() {
    # Its server process runs as that account, and must reach the share.
    chmod a+x "$work" "$samba_dir"
    printf '%s\n%s\n' "$samba_password" "$samba_password" |
        smbpasswd -c "$samba_dir/smb.conf" -s -a "$1" >>"$samba_dir/log/smbpasswd.log" 2>&1 ||
        { echo "FAIL: smbpasswd $1" >&2; cat "$samba_dir/log/smbpasswd.log" >&2; return 1; }
}

# The processes are listed before any ends: a child whose parent has gone
# belongs to init and could no longer be told from another run's.
samba_stop() {
    local all p
    read -ra all <<<"$(samba_processes)"
    for p in "${all[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; done
    for p in "${all[@]}"; do ended "$p" 10 || kill -KILL "$p" 2>/dev/null; done
    stop samba_pid
}
samba_freeze() { local p; for p in $(samba_processes); do kill -STOP "$p"; done; }
samba_thaw() { local p; for p in $(samba_processes); do kill -CONT "$p"; done; }

# samba_mount VAR NAME [FUSE OPTIONS] [USER]: the share as computer NAME
# sees it, through its own smbnetfs with its own configuration and caches.
# (Its own names begin with "_", so that the caller's VAR is never one of
# them.)
samba_mount() {
    local _var=$1 _name=$2 _opts=${3:-} _user=${4:-root}
    local _home=$samba_dir/pc/$_name _mnt=$samba_dir/pc/$_name/share _pid _
    mkdir -p "$_home/.smb"/{lock,state,cache,private} "$_mnt"
    cat >"$_home/.smb/smb.conf" <<EOF
[global]
    client min protocol = SMB2
    name resolve order = host
    lock directory = $_home/.smb/lock
    state directory = $_home/.smb/state
    cache directory = $_home/.smb/cache
    private dir = $_home/.smb/private
EOF
    # The password is ignored, silently, unless only the owner can read it.
    (umask 077 && cat >"$_home/.smb/smbnetfs.conf" <<EOF
auth "127.0.0.1" "$_user" "$samba_password"
smb_query_browsers "false"
use_libsecret "false"
EOF
    )
    HOME=$_home spawn _pid smbnetfs "$_mnt" -f \
        -o "modules=subdir,subdir=/127.0.0.1:$samba_port/class${_opts:+,$_opts}" \
        >"$_home/smbnetfs.log" 2>&1
    samba_clients[$_name]=$_pid
    samba_mounts[$_name]=$_mnt
    for _ in $(seq 200); do
        if mountpoint -q "$_mnt" && ls "$_mnt" >/dev/null 2>&1; then
            printf -v "$_var" '%s' "$_mnt"
            return 0
        fi
        kill -0 "$_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "FAIL: the share is not mounted for $_name" >&2
    cat "$_home/smbnetfs.log" >&2
    return 1
}

samba_unmount() {
    local name=$1 pid=${samba_clients[$1]:-} mnt=${samba_mounts[$1]:-}
    [[ -n $mnt ]] && mountpoint -q "$mnt" && fusermount -u -z "$mnt" 2>/dev/null
    if [[ -n $pid ]]; then
        ended "$pid" 5 || kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        untrack "$pid"
    fi
    unset "samba_clients[$name]" "samba_mounts[$name]"
}

# On exit, before lib.sh ends the other processes and removes $work: a
# frozen server would keep every mount's next request, and lib.sh's wait for
# it, waiting, so it is thawed first; the mounts go before the server, and
# nothing of $work stays mounted.
samba_cleanup() {
    samba_thaw 2>/dev/null
    local name
    for name in "${!samba_mounts[@]}"; do samba_unmount "$name"; done
    samba_stop
}
trap 'samba_cleanup; cleanup' EXIT
