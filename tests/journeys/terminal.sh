# Drives a shell in a terminal of its own (tmux), in a new data folder. Every step waits for what
# it expects to see, never for a fixed time.

# open_terminal PREFIX COLUMNS ROWS
open_terminal() {
  scratch=$(mktemp -d)
  trap 'pane kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT
  cp -r "$1/share/tarnwick" "$scratch/data"
  cd "$scratch/data"
  printf 'set -g status off\nset -g default-terminal tmux-256color\n' >"$scratch/tmux.conf"
  pane -f "$scratch/tmux.conf" new -d -x "$2" -y "$3" -c "$PWD" \
    env PATH="$1/bin:$PATH" PS1='ready> ' HISTFILE= LC_ALL=C bash --norc --noprofile --noediting
  see 'ready>'
  shell_mode=$(terminal_mode)
}

pane() { LC_ALL=C.UTF-8 tmux -u -S "$scratch/socket" "$@"; }
ask() { pane display-message -p "$1"; }
terminal_mode() { stty -g <"$(ask '#{pane_tty}')"; }
program_pid() { pgrep -P "$(ask '#{pane_pid}')"; }

fail() {
  echo "FAILED: $*"
  pane capture-pane -p || true
  exit 1
}

# eventually COMMAND...
eventually() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    ((SECONDS < deadline)) || fail "$*"
    sleep 0.01
  done
}

shows() { [[ $(pane capture-pane -p) == *"$1"* ]]; }
shows_with_colors() { [[ $(pane capture-pane -p -e) =~ $1 ]]; }
answers() { [[ $(ask "$1") == "$2" ]]; }
is_stopped() { [[ $(ps -o stat= -p "$1") == T* ]]; }
has_ended() { [[ $(ps -o stat= -p "$1") != [^Z]* ]]; }

# The last colour that the logged output gave the caret; empty once that was taken back.
caret_color_is() { [[ $(grep -aoE $'\e]1?12[^\a]*' "$scratch/output" | tail -n 1) == *12${1:+;$1} ]]; }

see() { eventually shows "$1"; }

# press KEY... TEXT: presses the keys, by their tmux names, and waits for the text.
press() {
  pane send-keys "${@:1:$#-1}"
  see "${*: -1}"
}

# run COMMAND TEXT
run() { press "$1" Enter "$2"; }

expect_terminal_restored() {
  eventually answers '#{alternate_on} #{cursor_flag} #{pane_current_command}' '0 1 bash'
  [[ $(terminal_mode) == "$shell_mode" ]] || fail 'the terminal mode was not restored'
}

expect_exit_status() {
  expect_terminal_restored
  run 'echo "status=$?."; echo' "status=$1."
  pane send-keys clear Enter
  eventually answers '#{cursor_y}' 0
}
