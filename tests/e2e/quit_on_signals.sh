#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the running game within a second with exit
# status 0, as closing the window does but without questions: the settings
# and the window placement are written and the named game's progress is on
# disk. SIGINT also arrives while the quit question is open. Runs inside an X
# server (xvfb-run). Usage: quit_on_signals.sh GAME_DIR SHOTS_DIR [openbox]
set -euo pipefail
game_dir=$1
shots=$2
source "$(dirname "$0")/real_window.sh"
if [ "${3:-}" = openbox ]; then
  start_window_manager
fi

# The time is the game's: a sanitizer build's leak scan at exit (seconds on a
# busy machine) is left to the unit tests, and the system D-Bus library's
# buffers it would report here are not the game's either.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# SDL's audio starts even without a sound card, and with it the handlers
# that used to swallow the signals.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
level_count=$("$work/game/quendle-levels" count "$work/game/qndl.dat")
ini="$XDG_CONFIG_HOME/Mossvane/Quendle.ini"
expected=$(printf '1%0*d' $((level_count - 1)) 0)

run_and_signal() {  # signal, whether to open the quit question first
  mkdir -p "$(dirname "$ini")" "$work/game/games"
  printf '[V2]\ncommon\\tongue=0\ncommon\\game=Blue\ncommon\\level=2\n' >"$ini"
  printf '1\r\n' >"$work/game/games/Blue.qns"
  "$work/game/quendle" >"$work/game.log" 2>&1 &
  pid=$!
  local main
  main=$(wait_for_window 'Game:  Blue')
  sleep "${SETTLE:-0.5}"
  if [ "$2" = question ]; then
    eval "$(xdotool getwindowgeometry --shell "$main")"
    click_in "$main" $((WIDTH - 52 + 25)) 30
    wait_for_window 'Quendle - Message' >/dev/null
    sleep 0.3
    import -window root "$shots/$1-question.png"
  fi
  local start status=0
  start=$(date +%s%N)
  kill -s "$1" "$pid"
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.025; done
  local took=$((($(date +%s%N) - start) / 1000000))
  kill -0 "$pid" 2>/dev/null && fail "SIG$1: the game still runs after ${took} ms"
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "SIG$1: exit status $status"
  [ "$took" -le 1000 ] || fail "SIG$1: took ${took} ms"
  grep -q 'geometry=' "$ini" || fail "SIG$1: window placement not written"
  grep -q 'common\\game=Blue' "$ini" || fail "SIG$1: settings not written"
  [ "$(tr -d '\r\n' <"$work/game/games/Blue.qns")" = "$expected" ] ||
    fail "SIG$1: progress not written: $(cat "$work/game/games/Blue.qns")"
  echo "SIG$1 ($2): ended in ${took} ms with status 0"
}

# At the first start the language question runs inside the window's showing,
# before the main loop: a signal then must still end the game, not leave it
# running without a window.
signal_at_first_start() {
  rm -f "$ini"
  "$work/game/quendle" >"$work/game.log" 2>&1 &
  pid=$!
  wait_for_window 'Quendle - Language' >/dev/null
  sleep "${SETTLE:-0.5}"
  local start status=0
  start=$(date +%s%N)
  kill -s TERM "$pid"
  for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.025; done
  local took=$((($(date +%s%N) - start) / 1000000))
  if kill -0 "$pid" 2>/dev/null; then
    import -window root "$shots/first-start-still-running.png"
    fail "SIGTERM at the language question: the game still runs after ${took} ms"
  fi
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "SIGTERM at the language question: exit status $status"
  echo "SIGTERM (language question): ended in ${took} ms with status 0"
}

signal_at_first_start
run_and_signal TERM board
run_and_signal INT question
run_and_signal HUP board
echo "PASSED"
