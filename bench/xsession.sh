# shellcheck shell=bash
# Shared by bench/startup and bench/keylatency: a private X server, the xprobe tool, the tutor
# in a prepared copy of its program folder, and the peer program with a prepared home folder.
# Source it after `set -euo pipefail`; it sets bench_dir, repo_dir and work, and cleans up on exit.

bench_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo_dir=$(dirname "$bench_dir")

# The peer runs from its Debian package; its database driver is a separate package.
peer_packages=(tipp10 libqt6sql6-sqlite)
x_packages=(gcc libc6-dev libx11-dev libxtst-dev libxdamage-dev libxfixes-dev xvfb xdotool)

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Installs the packages that are missing (as root; otherwise says which command to run).
need_packages() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    die "needs these packages; install them with: sudo apt-get install ${missing[*]}"
  fi
  echo "Installing: ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# What both scripts take besides their own options: --keep, --shots FOLDER, --session-bus, the
# program folder.
keep=0
session_bus=0
bus_address=
shots=
program_dir=$repo_dir/build/bin

# Everything started here is ended on exit, whatever the way out: the programs first, then the
# X server. `jobs` names only this shell's own children that still run.
xvfb_pid=
cleanup() {
  set +e
  local pid
  for pid in $(jobs -pr); do
    [ "$pid" != "$xvfb_pid" ] && kill "$pid" 2>/dev/null
  done
  for _ in $(seq 20); do
    [ "$(jobs -pr)" = "$xvfb_pid" ] && break
    sleep 0.1
  done
  for pid in $(jobs -pr); do
    [ "$pid" != "$xvfb_pid" ] && kill -9 "$pid" 2>/dev/null
  done
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "$keep" = 1 ]; then
    echo "Kept: $work" >&2
  else
    rm -rf "$work"
  fi
}

# Checks the program folder, installs what is missing, builds xprobe and starts Xvfb.
# Temporary files go to memory (/dev/shm) where possible, so the disk of a busy machine does not
# time the programs' writes.
start_session() {
  [ -x "$program_dir/Tasto" ] ||
    die "no Tasto in $program_dir; build it first (./run, or cmake --build build --target Tasto)"
  [ -f "$program_dir/OevelseA.Txt" ] || die "no exercise texts in $program_dir"
  need_packages "${x_packages[@]}" "${peer_packages[@]}"
  if [ -n "$shots" ]; then
    need_packages imagemagick
    mkdir -p "$shots"
  fi
  local tmp=${TMPDIR:-/tmp}
  [ -w /dev/shm ] && tmp=/dev/shm
  work=$(mktemp -d "$tmp/fingerdans-bench.XXXXXX")
  trap cleanup EXIT
  trap 'exit 130' INT TERM
  if [ "$session_bus" = 1 ]; then
    need_packages dbus-daemon
    dbus-daemon --session --nofork --address="unix:path=$work/bus" 2>"$work/bus.log" &
    for _ in $(seq 100); do
      [ -S "$work/bus" ] && break
      sleep 0.1
    done
    [ -S "$work/bus" ] || die "the session bus did not start (see $work/bus.log)"
    bus_address=unix:path=$work/bus
  fi
  xprobe=$work/xprobe
  cc -O2 -Wall -o "$xprobe" "$bench_dir/xprobe.c" -lX11 -lXtst -lXdamage -lXfixes ||
    die "cannot build xprobe"
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || die "Xvfb did not start (see $work/xvfb.log)"
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
}

# A fresh home folder, a copy of the folder given when there is one.
new_home() {
  local home
  home=$(mktemp -d "$work/home.XXXXXX")
  [ -n "${1:-}" ] && cp -a "$1/." "$home/"
  mkdir -p "$home/run"
  chmod 700 "$home/run"
  echo "$home"
}

# in_env FOLDER HOME: sets `envcmd` to the command that runs a program in FOLDER with only what it
# needs in its environment, the same for both programs (an English locale, so the peer's menus
# have the letters used below; the session bus with --session-bus).
in_env() {
  envcmd=(env -i -C "$1" PATH=/usr/bin:/bin HOME="$2" XDG_RUNTIME_DIR="$2/run" DISPLAY="$DISPLAY"
    LANG=C.UTF-8)
  [ -n "$bus_address" ] && envcmd+=(DBUS_SESSION_BUS_ADDRESS="$bus_address")
  return 0
}

# start_program FOLDER HOME LOG PROGRAM [ARG...]: starts a program in the background; sets `pid`.
start_program() {
  in_env "$1" "$2"
  local log=$3
  shift 3
  "${envcmd[@]}" "$@" >"$log" 2>&1 &
  pid=$!
}

# Ends a program started with start_program.
stop_program() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# await_exit PID NAME: waits up to 10 s for a program asked to end from its menu.
await_exit() {
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && die "$2 did not end from its menu"
  wait "$1" 2>/dev/null || true
}

# The id of the window whose title matches; dies after the time-out (ms, default 90 s: a loaded
# machine can take long to start a program).
window() {
  "$xprobe" find --title "$1" --timeout "${2:-90000}" || die "no window \"$1\" appeared"
}

gone() {
  "$xprobe" find --gone --title "$1" --timeout 20000 || die "the window \"$1\" did not close"
}

focus() {
  timeout 10 xdotool windowfocus --sync "$1" || die "window $1 does not take the focus"
  sleep 0.15
}

press() {
  focus "$1"
  shift
  xdotool key --delay 60 "$@"
}

write() {
  focus "$1"
  xdotool type --delay 40 "$2"
}

# A picture of the screen into the --shots folder.
shot() {
  [ -n "$shots" ] && import -window root "$shots/$1.png"
  return 0
}

# The tutor's program folder copied to $work/tasto, without any configuration or storage tree
# of its own, then through the first start: the storage tree in the folder, a class 7A and a
# pupil "Anna Bo" with the password "hemmelig". Then the tutor ends from its menu, so it starts
# at its sign-in dialog from now on.
tasto=
prepare_tasto() {
  tasto=$work/tasto
  mkdir -p "$tasto"
  cp -a "$program_dir/." "$tasto/"
  find "$tasto" -mindepth 1 -maxdepth 1 \( -iname tasto.ini -o -iname stat -o -iname high \) \
    -exec rm -rf {} +
  local home w title
  home=$(new_home)
  start_program "$tasto" "$home" "$work/tasto-prepare.log" ./Tasto
  w=$(window '^Velkommen')
  press "$w" Return
  w=$(window '^Hvor skal der gemmes')
  press "$w" alt+g
  w=$(window '^Konfiguration gemt')
  press "$w" Return
  sign_in
  for title in '^Ny klasse' 'Highscorefilerne blev ikke fundet' 'Navn ikke fundet'; do
    w=$(window "$title" 20000)
    press "$w" Return
  done
  w=$(window '^Indtast password')
  write "$w" hemmelig
  press "$w" Return
  write "$w" hemmelig
  press "$w" Return
  w=$(window '^Fingerdans$')
  sleep 0.5
  press "$w" alt+f
  xdotool key l
  await_exit "$pid" "the tutor"
  [ -f "$tasto/TASTO.INI" ] || die "the tutor wrote no TASTO.INI"
}

# The sign-in dialog: class 7A, pupil Anna Bo.
sign_in() {
  local w
  w=$(window '^Indtast navn og klasse$')
  write "$w" 7a
  press "$w" Return
  write "$w" "Anna Bo"
  press "$w" Return Return
}

# A home folder for the peer, made by its first start: the introduction switched off, and, when
# a text file is given, an own lesson "Maaling" with its lines (dictated line by line, in order)
# on the own-lessons page, which the peer then shows at its start.
peer_home=
prepare_peer() {
  peer_home=$(new_home)
  local w lesson
  start_program "$peer_home" "$peer_home" "$work/peer-prepare.log" tipp10
  w=$(window '^Introduction$')
  # The introduction fills its page after it shows; a key pressed before that is lost.
  sleep 1.5
  press "$w" alt+n
  sleep 0.3
  press "$w" Return
  w=$(window '^TIPP10$')
  if [ -n "${1:-}" ]; then
    # The tabs wrap round: one step back from the first page is the own lessons.
    press "$w" ctrl+shift+Tab
    sleep 0.3
    press "$w" alt+e
    sleep 0.3
    xdotool key n
    lesson=$(window '^Create own Lesson$' 10000)
    write "$lesson" Maaling
    xdotool key Tab
    xdotool type --delay 20 "Samme tekst som i Tasto"
    xdotool key Tab
    local line
    while IFS= read -r line; do
      xdotool type --delay 10 "$line"
      xdotool key Return
    done <"$1"
    shot peer-lesson-text
    # Save: the text field keeps Tab and Return for itself.
    xdotool mousemove --window "$lesson" 438 480 click 1
    gone '^Create own Lesson$'
  fi
  press "$w" alt+f
  xdotool key x
  await_exit "$pid" "the peer"
}

# On the own-lessons page: the last lesson of the list ("Maaling" sorts after the examples).
choose_peer_lesson() {
  focus "$1"
  xdotool mousemove --window "$1" 150 102 click 1
  sleep 0.2
  xdotool key End
  sleep 0.2
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'
}
