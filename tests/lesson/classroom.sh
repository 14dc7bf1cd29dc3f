#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A lesson as a school runs it: a real Samba server with the class's share,
# mounted through FUSE on fifteen computers and the teacher's, the pupils
# logged in under two accounts that write into one day's folder. Three pupils
# work in the real exercise windows, driven under Xvfb; twelve more are
# pupil_feeder processes that play a picture through the same recorder. The
# class view's reader follows the folder from the teacher's mount, and
# `tochkograf class --csv` lists the class. In the middle of the lesson the
# server is stopped and started again, and later frozen and thawed, a window
# closed while it is frozen: every statement a pupil's program wrote to its
# spool is then on the share exactly once, and the reader has read each
# once. One pupil's program is killed with SIGKILL in the middle of a line:
# that cut line is skipped, the rest of its attempt kept.
#
#   classroom.sh BIN_DIR FEEDER FACTS FOLLOWER
#
# Exits non-zero on a failure, 77 when a needed tool is missing.
set -u

here=$(dirname "$0")
. "$here/../e2e/lib.sh"
clean_env "$@"
bin=$1 feeder=$2 facts=$3 follower=$4

need_tools "samba smbnetfs fuse3 xvfb xdotool x11-utils openbox" smbpasswd smbnetfs fusermount mountpoint \
    Xvfb xdotool xprop openbox timeout perl
[[ -c /dev/fuse && -w /dev/fuse ]] || skip "/dev/fuse is not usable here"
# The share's files belong to the server's root, as a school's server runs.
[[ $(id -u) == 0 ]] || skip "the Samba server needs root"
. "$here/samba.sh"
[[ -n $samba_smbd ]] || skip "smbd is not installed (package samba)"

make_work lesson-classroom
subject=classroom
samba_start || exit 1
# The administrator's folder for the lesson, inside the share: the programs
# never create it. Every pupil may write in it, and delete only their own.
mkdir -m 1777 "$share_dir/tochkograf"
# Pupils log in under two accounts: the even-numbered ones under the second.
second=nobody
getent passwd "$second" >/dev/null || skip "no account $second"
samba_account "$second" || exit 1
samba_mount teacher_share teacher attr_timeout=0,entry_timeout=0 || exit 1
today=$(date +%F)

# --- The pupils -------------------------------------------------------------

# pupil N: the N-th computer (01 … 15) with its own mount, home, settings,
# login session and spool; its pupil has given name and class already.
declare -A pupil_dir=() pupil_share=()
account_of() { if ((10#$1 % 2)); then echo root; else echo "$second"; fi; }
pupil() {
    local n=$1 d=$work/pupil$1 mnt
    samba_mount mnt "pc$n" "" "$(account_of "$n")" || return 1
    mkdir -p "$d/home" "$d/config/tochkograf" "$d/state"
    mkdir -m 700 "$d/runtime" && mkdir "$d/runtime/tochkograf"
    printf '[lesson]\nfolder=%s\n' "$mnt/tochkograf" >"$d/config/tochkograf/tochkograf.conf"
    printf '[pupil]\nname=Ученик %s\nclass=7а\n' "$n" >"$d/runtime/tochkograf/pupil.conf"
    pupil_dir[$n]=$d
    pupil_share[$n]=$mnt
}
# as_pupil N COMMAND...: the command on that computer, in that login session.
as_pupil() {
    local d=${pupil_dir[$1]}
    shift
    HOME=$d/home XDG_CONFIG_HOME=$d/config XDG_STATE_HOME=$d/state XDG_RUNTIME_DIR=$d/runtime "$@"
}

# The ids of the complete statements in files, in their order: a line that
# is not a whole JSON object with an id (a cut one) is left out.
ids_of() {
    cat "$@" 2>/dev/null | perl -MJSON::PP -ne '
        next unless /\n\z/;
        my $s = eval { JSON::PP->new->utf8->decode($_) };
        print "$s->{id}\n" if ref $s eq "HASH" && defined $s->{id};'
}
spool_of() { echo "${pupil_dir[$1]}/state/tochkograf/spool/$today"; }
on_share() { echo "$share_dir/tochkograf/$today/$1"; }

# A spool file is deleted once delivered; a hard link to it keeps all that
# its writer appended, so that the share can be compared with it after.
keep_spools() {
    local n f
    while :; do
        for n in "${!pupil_dir[@]}"; do
            for f in "$(spool_of "$n")"/*.jsonl; do
                [[ -e $f && ! -e $work/kept/$n/${f##*/} ]] && ln "$f" "$work/kept/$n/${f##*/}" 2>/dev/null
            done
        done
        sleep 0.1
    done
}
kept_files() { ls "$work/kept/$1" 2>/dev/null; }

# --- Checks on the share, read on the server's own disk ----------------------

# Whether the statements of the pupil's spool file are those of the share's
# file of the same name: each exactly once, in the spool's order.
same_statements() {
    local n=$1 f=$2 want
    want=$(ids_of "$work/kept/$n/$f")
    [[ -n $want && $want == "$(ids_of "$(on_share "$f")")" ]]
}
delivered() {
    local n=$1 f any=
    for f in $(kept_files "$n"); do same_statements "$n" "$f" || return 1; any=1; done
    [[ -n $any ]]
}
all_delivered() { local n; for n in "${!pupil_dir[@]}"; do delivered "$n" || return 1; done; }
# The share holds no statement twice, over all its files.
no_id_twice() { [[ -z $(ids_of "$share_dir"/tochkograf/"$today"/*.jsonl | sort | uniq -d) ]]; }

# The lines of record files on the server's disk that are not whole
# statements: "FILE LINES CUT AGAIN" for each, LINES the cut ones' numbers
# ("-" for none), AGAIN how many of them the file holds whole further on.
cut_lines() {
    perl -MJSON::PP -ne '
        sub whole { my $s = eval { JSON::PP->new->utf8->decode($_[0]) }; ref $s eq "HASH" && defined $s->{id} }
        my $f = $ARGV =~ s{.*/}{}r;
        $cut{$f} += 0, $again{$f} += 0;
        if (!whole($_)) {
            $cut{$f}++;
            push @{$at{$f}}, $.;
            push @heads, s/\n\z//r;
        } elsif (@heads) {
            my $n = @heads;
            my $line = $_;
            @heads = grep { index($line, $_) != 0 } @heads;
            $again{$f} += $n - @heads;
        }
        if (eof) { close ARGV; @heads = () }
        END { printf "%s %s %d %d\n", $_, join(",", @{$at{$_} // ["-"]}), $cut{$_}, $again{$_} for sort keys %cut }' "$@"
}

# --- The teacher's view -----------------------------------------------------

# tochkograf class FOLDER --csv OUT, as the teacher runs it, its messages in
# OUT.err; class_csv OUT [FOLDER], by default through the teacher's mount.
class_csv() {
    HOME=$work/teacher XDG_CONFIG_HOME=$work/teacher XDG_STATE_HOME=$work/teacher QT_QPA_PLATFORM=offscreen \
        "$bin/tochkograf" class "${2:-$teacher_share/tochkograf}" --csv "$1" >"$1.err" 2>&1
}
# The pupils' names in a CSV, each once, sorted: the first column after the
# header, read as a spreadsheet reads it.
csv_pupils() {
    perl -ne 'next if $. == 1; s/\r?\n\z//; my ($n) = split /;/; $n =~ s/^"(.*)"$/$1/; print "$n\n"' "$1" | sort -u
}
all_pupils=$(for n in $(seq -w 1 15); do echo "Ученик $n"; done)
following() { class_csv "$work/live.csv" && [[ $(csv_pupils "$work/live.csv") == "$all_pupils" ]]; }

# The statements the reader makes events of, on the server's disk: all but
# launched and terminated, each id once.
events_on_share() {
    perl -MJSON::PP -ne '
        next unless /\n\z/;
        my $s = eval { JSON::PP->new->utf8->decode($_) } or next;
        next if ref $s ne "HASH" || $seen{$s->{id}}++;
        $n++ unless $s->{verb}{id} =~ m{/(launched|terminated)$};
        END { print $n + 0, "\n" }' "$1"
}

# --- The lesson -------------------------------------------------------------

for n in $(seq -w 1 15); do pupil "$n" && mkdir -p "$work/kept/$n" || exit 1; done
spawn keeper_pid keep_spools
mkdir "$work/teacher"
QT_QPA_PLATFORM=offscreen spawn follower_pid "$follower" "$teacher_share/tochkograf" "$today" "$work/stop" \
    >"$work/follower.out" 2>"$work/follower.log"

# Three pupils at real exercise windows, side by side on one large screen.
# openbox, so that a pupil closes a window as pupils do.
start_x 3200x1400 || exit 1
spawn wm_pid openbox --sm-disable >"$work/openbox.log" 2>&1
until_true 10 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    { fail "openbox does not start"; exit 1; }
real=(01 02 03)
real_alias=(krab sobaka porosenok)
declare -A app_of=() wid_of=() chain_of=() steps_of=() start_of=() grid_of=() colour_of=()
for i in 0 1 2; do
    n=${real[i]} alias=${real_alias[i]}
    eval "$("$facts" "$alias")" || { fail "no facts for $alias"; continue; }
    chain_of[$n]=$chain steps_of[$n]=$step_count start_of[$n]=$start_button grid_of[$n]=$grid colour_of[$n]=$seg_colour
    for ((k = 2; k <= step_count; k++)); do eval "button_${n}_$k='${step_button[$k]}'"; done
    as_pupil "$n" spawn pid "$bin/$program" >"$work/app$n.log" 2>&1
    app_of[$n]=$pid
    wid_of[$n]=$(wait_window 20 "^$(re_escape "$caption")\$")
    if [[ -z ${wid_of[$n]} ]]; then
        fail "pupil $n: no window $caption"
        cat "$work/app$n.log"
        exit 1
    fi
    xdotool windowmove "${wid_of[$n]}" $((i * 1060)) 0
done
press_in() { local x y; read -r x y <<<"$2"; xdotool mousemove --window "${wid_of[$1]}" "$x" "$y" click 1; }
centre() { local x y w h; read -r x y w h <<<"$1"; echo "$((x + w / 2)) $((y + h / 2))"; }

# round N K: pupil N at a real window reveals step K and presses its point
# of the outline (Start and the first two points for K = 1), and every
# other round a black pixel of the grid, which the window ignores.
round() {
    local n=$1 k=$2 p
    read -r -a p <<<"${chain_of[$n]}"
    if ((k == 1)); then
        press_in "$n" "$(centre "${start_of[$n]}")"
        press_in "$n" "${p[0]} ${p[1]}"
    elif ((k <= ${steps_of[$n]})); then
        local b="button_${n}_$k"
        press_in "$n" "$(centre "${!b}")"
    fi
    ((2 * k + 1 < ${#p[@]})) && press_in "$n" "${p[2 * k]} ${p[2 * k + 1]}"
    ((k % 2)) && press_in "$n" "${grid_of[$n]}"
    return 0
}

# The other twelve through the recorder, their windows off the screen, a
# misplaced press every fourth; feed N PICTURE OPTION...
declare -A feeder_of=()
feed() {
    local n=$1 picture=$2
    shift 2
    QT_QPA_PLATFORM=offscreen as_pupil "$n" spawn pid "$feeder" --folder "${pupil_share[$n]}/tochkograf" --name "Ученик $n" \
        --class 7а --picture "$picture" "$@" >"$work/feeder$n.log" 2>&1
    feeder_of[$n]=$pid
}
feeder_alias=(dinozavr redezoz velmor dazerer ruzivazu delfin)
for n in $(seq -w 4 15); do
    feed "$n" "${feeder_alias[$((10#$n % 6))]}" --presses 300 --interval 150
done

t_lesson=$SECONDS
k=1
act() { local n; for n in "${real[@]}"; do [[ -n ${app_of[$n]:-} ]] && round "$n" "$k"; done; k=$((k + 1)); sleep 0.2; }
for _ in 1 2 3 4 5; do act; done

# The teacher sees every pupil within a generous deadline.
check "the class view lists all fifteen pupils" until_true 60 following

# The server stopped in the middle of the lesson: the pupils go on.
samba_stop
t_down=$SECONDS
for _ in 1 2 3 4 5; do act; done
check "no exercise window ended while the server was away" \
    bash -c "for p in ${app_of[*]}; do kill -0 \$p || exit 1; done"
samba_start || exit 1
echo "server away for $((SECONDS - t_down)) s, from $((t_down - t_lesson)) s into the lesson"

# Pupil 03 killed with SIGKILL in the middle of writing its lines: the
# spool holds one more whole statement than the share, and the share holds
# the first half of it, as a write stopped half-way leaves it; after it the
# spool holds the beginning of the next line.
killed=03
kill -KILL "${app_of[$killed]}"
wait "${app_of[$killed]}" 2>/dev/null
untrack "${app_of[$killed]}"
unset "app_of[$killed]"
killed_file=$(kept_files "$killed" | head -1)
[[ -n $killed_file ]] || { fail "the killed program left no spool file"; exit 1; }
spool_file=$(spool_of "$killed")/$killed_file share_file=$(on_share "$killed_file")
sleep 1
check "the killed program's file is on the share" test -s "$share_file"
# The last statement again under a new id, as the one it was writing.
last=$(tail -n 1 "$spool_file" | perl -MJSON::PP -ne '
    my $s = JSON::PP->new->utf8->canonical->decode($_);
    $s->{id} = sprintf "%08x-%04x-4%03x-%04x-%012x", rand 2**32, rand 2**16, rand 2**12,
        0x8000 | rand 2**14, rand 2**48;
    print JSON::PP->new->utf8->canonical->encode($s)')
printf '%s\n%s' "$last" '{"actor":{"account":{"homePage":"https://tochkograf.invalid/","na' >>"$spool_file"
printf '%s' "${last:0:$((${#last} / 2))}" >>"$share_file"
killed_ids=$(ids_of "$work/kept/$killed/$killed_file")

# The pupil opens the next picture at once: that program delivers what the
# killed one left, the cut statement again on a line of its own.
feed "$killed" dinozavr --presses 20 --interval 50

for _ in 1 2 3; do act; done

# A frozen server: every write waits, and the window does not: the last
# press of pupil 01 draws its segment while the server is still frozen.
# Nothing is lost or doubled.
samba_freeze
t_frozen=$SECONDS
for _ in 1 2 3; do act; done
read -r -a p <<<"${chain_of[01]}"
drawn="${p[2 * (k - 1)]} ${p[2 * (k - 1) + 1]}"
info=$(xwininfo -id "${wid_of[01]}")
wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
check "a press draws at once while the server is frozen" until_shot is_colour "$drawn" "${colour_of[01]}"
wx=0 wy=0
# A command touches the share last, if at all: the version prints at once.
t_version=$(date +%s%N)
as_pupil 01 timeout 30 "$bin/tochkograf" --version >"$work/version.out" 2>&1
t_version=$((($(date +%s%N) - t_version) / 1000000))
check "tochkograf --version ends at once on a frozen share ($t_version ms)" test "$t_version" -lt 2000
# Pupil 02 closes the window while the server is frozen: the window goes
# within the writer's linger (3 s), everything the program made in its
# spool, «terminated» last. Where a write to the share was under way, the
# process itself ends only once the mount answers it (at the thaw, or when
# smbnetfs gives up after 20 s): the kernel lets no thread end while a FUSE
# daemon holds its request.
closed=02
closed_file=$(kept_files "$closed" | head -1)
t_close=$(date +%s%N)
xdotool windowactivate --sync "${wid_of[$closed]}" key alt+F4
gone() { ! xwininfo -id "${wid_of[$closed]}" 2>/dev/null | grep -q 'IsViewable'; }
if until_true 10 gone; then
    t_gone=$((($(date +%s%N) - t_close) / 1000000))
    check "pupil $closed's window goes at once on a frozen share ($t_gone ms)" test "$t_gone" -lt 5000
else
    fail "pupil $closed's window stays on a frozen share"
fi
check "its spool ends with «terminated»" \
    until_true 10 bash -c "tail -n 1 '$work/kept/$closed/$closed_file' | grep -q '/terminated\"'"
sleep 2
samba_thaw
echo "server frozen for $((SECONDS - t_frozen)) s"
if ended "${app_of[$closed]}" 30; then
    wait "${app_of[$closed]}"
    status=$?
    t_close=$((($(date +%s%N) - t_close) / 1000000))
    check "pupil $closed's program ends with 0 ($status) once its write is given up or done ($t_close ms)" \
        test $status -eq 0
else
    fail "pupil $closed's program does not end after the thaw"
fi
untrack "${app_of[$closed]}"
unset "app_of[$closed]"
# The next program on that computer delivers what it left, once the mount
# takes writes again (it refuses them for a few seconds after a timeout).
closed_delivered() {
    as_pupil "$closed" timeout 30 "$bin/tochkograf" --version >/dev/null 2>&1
    [[ ! -e $(spool_of "$closed")/$closed_file ]]
}
check "a command on pupil $closed's computer delivers its spool after the thaw" until_true 30 closed_delivered
for _ in 1 2 3; do act; done

# The rest of the lesson, and the pupils close their windows.
for _ in 1 2 3 4 5; do act; done
for n in "${!app_of[@]}"; do
    xdotool windowactivate --sync "${wid_of[$n]}" key alt+F4
    if ended "${app_of[$n]}" 20; then
        wait "${app_of[$n]}"
        status=$?
        check "pupil $n's window closes with 0 ($status)" test $status -eq 0
        untrack "${app_of[$n]}"
    else
        fail "pupil $n's window does not close"
    fi
done
for n in "${!feeder_of[@]}"; do
    if ended "${feeder_of[$n]}" 120; then
        wait "${feeder_of[$n]}"
        status=$?
        check "pupil_feeder $n ends with 0 ($status)" test $status -eq 0
        untrack "${feeder_of[$n]}"
    else
        fail "pupil_feeder $n has not ended"
    fi
done

# Every statement the pupils' programs wrote reaches the share exactly once.
check "every pupil's statements are on the share exactly once, in order" until_true 60 all_delivered
check "no statement is on the share twice" no_id_twice
# Both accounts wrote into the one day folder, each pupil's files their own.
owned_as_logged_in() {
    local n f
    for n in "${!pupil_dir[@]}"; do
        for f in $(kept_files "$n"); do
            [[ $(stat -c %U "$(on_share "$f")") == "$(account_of "$n")" ]] || return 1
        done
    done
}
check "each pupil's files on the share are their account's (root or $second)" owned_as_logged_in
check "the killed attempt keeps every whole line it wrote ($(wc -l <<<"$killed_ids"))" \
    test -n "$killed_ids" -a "$(ids_of "$share_file")" == "$killed_ids"
check "the killed program's spool file is deleted once delivered" \
    until_true 30 test ! -e "$(spool_of "$killed")/$killed_file"
for n in "${!pupil_dir[@]}"; do
    [[ -z $(ls "$(spool_of "$n")" 2>/dev/null | grep '\.jsonl$') ]] || fail "pupil $n: spool files left after every program ended"
done

# The teacher's view reads the whole lesson: every pupil's row, and the cut
# line skipped and counted.
# The teacher's view read through its mount what the server holds: every
# statement once, while the server went away and came back, and the one cut
# line skipped.
touch "$work/stop"
if ended "$follower_pid" 60; then
    wait "$follower_pid"
    check "the class view's reader ends with 0" test $? -eq 0
    untrack "$follower_pid"
else
    fail "the class view's reader does not end"
fi
declare -A followed=() followed_skipped=()
while read -r f events skipped; do
    followed[${f##*/}]=$events followed_skipped[${f##*/}]=$skipped
done < <(grep '\.jsonl ' "$work/follower.out")
for f in "$share_dir/tochkograf/$today"/*.jsonl; do
    name=${f##*/} want=$(events_on_share "$f")
    [[ ${followed[$name]:-} == "$want" ]] ||
        fail "the reader following the share read ${followed[$name]:-no} events of $name, the server has $want"
done
check "the reader followed all $(ls "$share_dir/tochkograf/$today" | grep -c '\.jsonl$') files of the share" \
    test "${#followed[@]}" -eq "$(ls "$share_dir/tochkograf/$today" | grep -c '\.jsonl$')"
# A cut line on the share is the killed program's, or one the server's stop
# cut: the mount writes a line that crosses a 4 KiB page in two requests,
# and the server may be gone after the first. Either is skipped and counted,
# and its statement delivered again whole after it: nothing else is
# skipped, nothing lost.
cuts=$(cut_lines "$share_dir/tochkograf/$today"/*.jsonl)
all_cut=0
while read -r name lines cut again; do
    all_cut=$((all_cut + cut))
    ((cut)) && echo "cut on the share: $name, lines $lines"
    [[ ${followed_skipped[$name]:-} == "$cut" ]] ||
        fail "the reader skipped ${followed_skipped[$name]:-no} lines of $name, the share has $cut cut"
    [[ $again == "$cut" ]] ||
        fail "$name: $((cut - again)) cut line(s) whose statement the file does not hold whole after them"
done <<<"$cuts"
check "the reader skipped the killed program's cut line" test "${followed_skipped[$killed_file]:-0}" -ge 1
check "the reader skipped the share's $all_cut cut line(s) and nothing else" grep -qx "skipped $all_cut" "$work/follower.out"
grep '^refreshes' "$work/follower.out"

# The CSV through the teacher's mount is the CSV of the server's own disk,
# names every pupil, and reports the cut line.
check "tochkograf class --csv through the mount" class_csv "$work/class.csv"
check "tochkograf class --csv on the server's disk" class_csv "$work/server.csv" "$share_dir/tochkograf"
check "the two CSVs are the same" cmp -s "$work/class.csv" "$work/server.csv"
check "the CSV has a row for each of the fifteen pupils" test "$(csv_pupils "$work/class.csv")" == "$all_pupils"
check "tochkograf class reports the killed program's cut line" grep -q "$killed_file:[0-9]*: [0-9]* line" "$work/class.csv.err"

# What each computer wrote, for the log.
for n in $(printf '%s\n' "${!pupil_dir[@]}" | sort); do
    for f in $(kept_files "$n"); do
        echo "pupil $n: $(ids_of "$work/kept/$n/$f" | wc -l) statements in $f, $(ids_of "$(on_share "$f")" | wc -l) on the share"
    done
done
echo "lesson of $((SECONDS - t_lesson)) s"
if ! finish_checks classroom; then
    for f in "$work"/*.log "$work"/*.csv* "$work/follower.out" "$samba_dir"/log/smbd.log; do
        echo "--- $f"
        tail -n 20 "$f"
    done
    exit 1
fi
