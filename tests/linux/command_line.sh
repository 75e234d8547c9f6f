#!/usr/bin/env bash
# The game's command line as a terminal user meets it: --version and --help
# answer and end, also where there is no display; an option the game does
# not know and a second file are refused with the reason; none of them opens
# a window or writes settings.
# Usage: command_line.sh GAME
set -euo pipefail
game=$1
export QT_QPA_PLATFORM=offscreen
# No game is played: the leak scan at exit has nothing of the game's to find.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data

fail() { echo "FAILED: $*" >&2; exit 1; }

# run ARGS...: sets out, err and status, with a time limit so a window left
# waiting fails the test instead of hanging it.
run() {
  status=0
  out=$(timeout 20 env ${no_display:+-u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY} "$game" "$@" 2>"$home/err") || status=$?
  err=$(cat "$home/err")
  [ "$status" -ne 124 ] || fail "quendle $*: still running after 20 s"
}

no_display=yes
run --version
[ "$status" -eq 0 ] || fail "--version: exit status $status"
grep -Eq '^Quendle [0-9]+\.[0-9]+' <<<"$out" || fail "--version printed: $out"

run --help
[ "$status" -eq 0 ] || fail "--help: exit status $status"
for word in --version --help file; do
  grep -q -- "$word" <<<"$out" || fail "--help does not mention $word: $out"
done

no_display=
run --no-such-option
[ "$status" -ne 0 ] || fail "an unknown option was taken"
grep -q 'no-such-option' <<<"$err" || fail "an unknown option: no reason given: $err"

run one.xsb two.xsb
[ "$status" -eq 2 ] || fail "two files: exit status $status"
grep -q 'one file' <<<"$err" || fail "two files: no reason given: $err"

[ ! -e "$home/config/Mossvane" ] || fail "settings were written by a run that only answered"
echo PASSED
