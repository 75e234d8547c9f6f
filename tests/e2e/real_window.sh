# Shared by the real-window tests: a fresh copy of the game, an empty settings
# folder, and ways to find and click windows. Source it after setting
# game_dir and shots; it sets work (removed at exit) and uses pid if set.

work=$(mktemp -d)
pid=

# Ends the game and waits until it is gone: on SIGTERM it still writes its
# settings and progress, which must not race the removal of its folder.
stop_game() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
  fi
}
wm=
# Runs the test under a window manager, as players have one; it ends with the test.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
}
trap 'stop_game; if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
mkdir -p "$shots"
rm -f "$shots"/*.png

fail() {
  echo "FAILED: $*" >&2
  [ -f "$work/game.log" ] && { echo "--- game output:" >&2; cat "$work/game.log" >&2; }
  exit 1
}

# A fresh program folder (unless the test brings its own) and an empty settings folder.
if [ -n "${game_dir:-}" ]; then
  cp -r "$game_dir"/. "$work/game"
  rm -rf "$work/game/games" "$work/game/films" "$work/game/saved-collections"
fi
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb

wait_for_window() {  # name pattern -> window id
  local id
  for _ in $(seq 1 300); do  # a sanitizer build or a replay takes a while
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1' appeared"
}

click_in() {  # window x y
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

wait_for_exit() {  # the game, by $pid
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  fail "the game did not quit"
}

quit_game() {  # main window: the exit button, then Yes to the quit question
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click_in "$1" $((WIDTH - 52 + 25)) 30
  local quit
  quit=$(wait_for_window 'Quendle - Message')
  sleep 0.3
  xdotool windowfocus --sync "$quit" 2>/dev/null || true
  xdotool key y
}

play_letters() {  # move letters, as real key presses
  local i key
  for ((i = 0; i < ${#1}; i++)); do
    case ${1:i:1} in
      R) key=Right ;; L) key=Left ;; U) key=Up ;; D) key=Down ;; C) key=space ;;
    esac
    xdotool key "$key"
    sleep 0.05
  done
}
