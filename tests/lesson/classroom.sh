#!/usr/bin/env bash

# SPDX-FileCopyrightText: The Tochkograf developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A lesson as a school runs it: a real Samba server with the class's share,
# mounted through FUSE on fifteen computers and the teacher's. Three pupils
# work in the real exercise windows, driven under Xvfb; twelve more are
# pupil_feeder processes that play a picture through the same recorder. The
# teacher's `tochkograf class --csv` follows from its own mount. In the middle
# of the lesson the server is stopped and started again, and later frozen and
# thawed: every statement a pupil's program wrote to its spool is then on the
# share exactly once. One pupil's program is killed with SIGKILL in the
# middle of a line: that cut line is skipped, the rest of its attempt kept.
#
#   classroom.sh BIN_DIR FEEDER FACTS
#
# Exits non-zero on a failure, 77 when a needed tool is missing.
set -u

here=$(dirname "$0")
. "$here/../e2e/lib.sh"
clean_env "$@"
bin=$1 feeder=$2 facts=$3

need_tools "samba smbnetfs fuse3 xvfb xdotool x11-utils openbox" smbpasswd smbnetfs fusermount mountpoint \
    Xvfb xdotool xprop openbox timeout perl
[[ -c /dev/fuse && -w /dev/fuse ]] || skip "/dev/fuse is not usable here"
. "$here/samba.sh"
[[ -n $samba_smbd ]] || skip "smbd is not installed (package samba)"

make_work lesson-classroom
subject=classroom
samba_start || exit 1
# The administrator's folder for the lesson, inside the share: the programs
# never create it.
mkdir "$share_dir/tochkograf"
samba_mount teacher_share teacher attr_timeout=0,entry_timeout=0 || exit 1
today=$(date +%F)

# --- The pupils -------------------------------------------------------------

# pupil N: the N-th computer (01 … 15) with its own mount, home, settings,
# login session and spool; its pupil has given name and class already.
declare -A pupil_dir=() pupil_share=()
pupil() {
    local n=$1 d=$work/pupil$1 mnt
    samba_mount mnt "pc$n" || return 1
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

# --- The teacher's view -----------------------------------------------------

csv=$work/class.csv
class_csv() {
    as_pupil 01 "$bin/tochkograf" class "$teacher_share/tochkograf" --csv "$csv" >"$work/class.out" 2>&1
}
# csv_rows: the CSV's rows without its header, byte-order mark and ";".
csv_rows() { tail -n +2 "$csv" | tr -d '\r'; }

# --- The lesson -------------------------------------------------------------

for n in $(seq -w 1 15); do pupil "$n" && mkdir -p "$work/kept/$n" || exit 1; done
spawn keeper_pid keep_spools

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
following() { class_csv && (($(csv_rows | wc -l) >= 15)); }
check "the class view lists all fifteen pupils" until_true 60 following

# The server stopped in the middle of the lesson: the pupils go on.
samba_stop
t_down=$SECONDS
for _ in 1 2 3 4 5; do act; done
check "no exercise window ended while the server was away" \
    bash -c "for p in ${app_of[*]}; do kill -0 \$p || exit 1; done"
samba_start || exit 1
echo "server away for $((SECONDS - t_down)) s"

# Pupil 03 killed with SIGKILL in the middle of a line: the share's last line
# is cut as a write stopped half-way leaves it, and so is the spool's, where
# the line was being added. What had not reached the share yet waits in the
# spool for the next program.
killed=03
kill -KILL "${app_of[$killed]}"
wait "${app_of[$killed]}" 2>/dev/null
untrack "${app_of[$killed]}"
unset "app_of[$killed]"
killed_file=$(kept_files "$killed" | head -1)
[[ -n $killed_file ]] || { fail "the killed program left no spool file"; exit 1; }
killed_ids=$(ids_of "$work/kept/$killed/$killed_file")
share_file=$(on_share "$killed_file")
sleep 1
check "the killed program's file is on the share" test -s "$share_file"
truncate -s -20 "$share_file"
printf '%s' '{"actor":{"account":{"homePage":"https://tochkograf.invalid/","na' \
    >>"$(spool_of "$killed")/$killed_file"

for _ in 1 2 3; do act; done

# A frozen server: every write waits, and the window does not: the last
# press of pupil 01 draws its segment while the server is still frozen.
# Nothing is lost or doubled.
samba_freeze
for _ in 1 2 3; do act; done
read -r -a p <<<"${chain_of[01]}"
drawn="${p[2 * (k - 1)]} ${p[2 * (k - 1) + 1]}"
info=$(xwininfo -id "${wid_of[01]}")
wx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
wy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
check "a press draws at once while the server is frozen" until_shot is_colour "$drawn" "${colour_of[01]}"
wx=0 wy=0
sleep 2
samba_thaw
for _ in 1 2 3; do act; done

# The killed pupil opens the next picture: that program delivers what the
# killed one left, the share's cut statement again, on a line of its own.
feed "$killed" dinozavr --presses 20 --interval 50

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
check "the killed attempt keeps every whole line it wrote ($(wc -l <<<"$killed_ids"))" \
    test -n "$killed_ids" -a "$(ids_of "$share_file")" == "$killed_ids"
check "the killed program's spool file is deleted once delivered" \
    until_true 30 test ! -e "$(spool_of "$killed")/$killed_file"
for n in "${!pupil_dir[@]}"; do
    [[ -z $(ls "$(spool_of "$n")" 2>/dev/null | grep '\.jsonl$') ]] || fail "pupil $n: spool files left after every program ended"
done

# The teacher's view reads the whole lesson: every pupil's row, and the cut
# line skipped and counted.
check "the class view's CSV is written" class_csv
check "the class view has a row for each of the fifteen pupils" test "$(csv_rows | cut -d';' -f1 | sort -u | wc -l)" -ge 15
cat "$work/class.out"

# What each computer wrote, for the log.
for n in $(printf '%s\n' "${!pupil_dir[@]}" | sort); do
    for f in $(kept_files "$n"); do
        echo "pupil $n: $(ids_of "$work/kept/$n/$f" | wc -l) statements in $f, $(ids_of "$(on_share "$f")" | wc -l) on the share"
    done
done
echo "lesson of $((SECONDS - t_lesson)) s"
if ! finish_checks classroom; then
    for f in "$work"/*.log "$samba_dir"/log/smbd.log; do echo "--- $f"; tail -n 20 "$f"; done
    exit 1
fi
