#!/usr/bin/env bash
# The installed programs in a real terminal of 80 by 24.
#
#   journeys.sh PREFIX NAME    runs the function journey_NAME
set -euo pipefail
prefix=$1
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
source "$(dirname "$0")/terminal.sh"

start_main() {
  run "${1:-} QZMAIN" 'Press any key'
  press Space 'play ball'
  press Space 'Main Menu       '
}

journey_from_introduction_to_closing_image() {
  start_main
  press Tab 'Year: 1996'
  press Enter Down Enter 0 4 Enter 0 1 Enter 'Select HOME Team'
  press Down Enter 'Select AWAY Team'
  press Up Enter 'Add Game:'
  press Enter 'Select HOME Team'
  press Escape 'Main Menu       '

  press Down Enter Down Down Enter 0 4 Enter 0 1 Enter '** Enter Lines **'
  press Enter 'Select Favorite'
  press Enter '-265'
  press Right Enter '14.0'
  press Right Enter '-135   8.0'
  press Escape 'Main Menu       '

  press Down Down Down Down Enter 'Setup Predictor'
  press Enter 0 4 Enter 0 1 Enter '1  HOME Boston'
  press Enter 'Predicted OU Margin..... 8.00 Runs'
  press Space '(ENTER) to Select Game'
  press Escape 'Setup Predictor'
  press Escape 'Main Menu       '
  press Escape 'Press any key to leave'
  pane send-keys Space
  expect_exit_status 0
  [[ $(wc -c <QZR-1996.DAT) == 152 && ! -e SORT.TMP ]] || fail 'the folder is not as expected'
}

journey_box_score_on_the_keypad() {
  start_main
  printf '\e=' >"$(ask '#{pane_tty}')" # application mode, in which the keypad sends sequences
  eventually answers '#{keypad_flag}' 1
  press Down Down Enter Down Enter KP1 KP0 KPEnter KP0 KP1 KPEnter 'Date:Oct-01'
  press KPEnter KP1 KP7 C-s KP2 Tab Tab KP6 KP. KP3 BSpace KP2 '│6.2 │'
  eventually answers '#{cursor_flag} #{cursor_y} #{cursor_x}' '1 18 20'
  press F10 Up '│ 6.2│'
  see '│27   │'
}

# The keys pass through the client of a second tmux, which holds an ESC back until the next key.
journey_escape_held_back_by_tmux() {
  printf 'set -s escape-time 20000\nset -s exit-unattached on\n' >>"$scratch/tmux.conf"
  start_main 'tmux -u -S ../inner -f ../tmux.conf new'
  press Down Enter 'View Lines'
  press Escape Enter 'View Schedule'
  press Escape Down 'Main Menu       '
  press Enter 'View Lines'
  press Escape Up 'Main Menu       '
  press Up Up Up Up Enter 'Setup Predictor'
  press Escape Up 'Main Menu       ' # across the hand-over
  press Up Enter 'Change Year'
}

journey_colors_with_256_and_with_8() {
  start_main
  eventually shows_with_colors '38;5;231m.*48;5;127mSchedule'
  pane send-keys C-c
  expect_exit_status 130
  start_main TERM=screen
  eventually shows_with_colors '\[1m.*\[45mSchedule'
}

journey_signals_restore_the_terminal() {
  start_main
  pane send-keys C-z
  expect_terminal_restored
  run fg 'Main Menu       '
  press Enter 'View Schedule'
  kill -TERM "$(program_pid)"
  expect_exit_status 143

  start_main 'ulimit -c 0;'
  kill -SEGV "$(program_pid)"
  expect_exit_status 139
}

journey_caret_is_light_until_the_terminal_is_given_back() {
  pane pipe-pane "cat >'$scratch/output'"
  start_main
  press Enter Enter 'Enter Date:'
  eventually caret_color_is '#ffff5f'
  pane send-keys C-z
  expect_terminal_restored
  eventually caret_color_is ''
  run fg 'Enter Date:'
  eventually caret_color_is '#ffff5f'
  pane send-keys C-c
  eventually caret_color_is ''
}

journey_suspended_under_a_script() {
  run "sh -c 'QZR-PKS; true'" 'Setup Predictor'
  local pid
  pid=$(pgrep -P "$(program_pid)")
  pane send-keys C-z
  eventually is_stopped "$pid"
  run fg 'Setup Predictor'
  press Enter 'Enter Date:'
}

journey_small_window() {
  start_main
  pane resize-window -x 60 -y 20
  see 'enlarge the window'
  pane resize-window -x 80 -y 23
  see '│(ESC) Exit      │'
}

journey_fatal_reports() {
  exec {lock}<.
  flock "$lock"
  run QZR-PKS 'Hit any key to return to system'
  see 'Folder is in use'
  pane send-keys Space
  expect_exit_status 1
  exec {lock}<&-

  cp "$prefix/bin/QZR-PKS" "$scratch"
  run ../QZR-PKS 'Setup Predictor'
  press Escape 'File not found while starting QZMAIN'
  press Space 'QZR-PKS: File not found while starting QZMAIN'
  expect_exit_status 1

  run 'QZMAIN </dev/null' 'QZMAIN: No terminal'
  expect_exit_status 1

  run 'TERM=unheard-of QZMAIN' 'QZMAIN: Terminal type "unheard-of" unknown'
  see 'TERM=xterm-256color'
  expect_exit_status 1
}

journey_failure_under_the_picks_board() {
  mkfifo LPT1
  run QZR-PKS 'Setup Predictor'
  press Down Enter Enter 0 9 Enter 3 0 Enter '(F1) Print Picks'
  press F1 'QZR-PKS: Printer not ready'
  expect_exit_status 1
  [[ ! -e SORT.TMP ]] || fail 'the predictor handed back'
}

journey_preparing_a_folder_replaces_nothing() {
  rm QZR-1995.DAT INT1.SCR
  echo mine | tee qzr-1995.dat >PIT-1995.DAT
  "$scripts/prepare-folder" "$prefix/share/tarnwick" .
  [[ ! -e QZR-1995.DAT && $(<PIT-1995.DAT) == mine ]] || fail "the user's files were not kept"
  start_main
}

# To save time, this checkout's build only copies the installed files.
journey_run_script_through_a_link_and_after_a_move() {
  mkdir ../checkout
  cp -r "$scripts" "$scripts/../CMakePresets.json" ../checkout
  cat >../checkout/CMakeLists.txt <<END
cmake_minimum_required(VERSION 3.25)
project(Copy NONE)
file(COPY "$prefix/bin" DESTINATION .)
file(COPY "$prefix/share/tarnwick/" DESTINATION shipped)
END
  ln -s checkout/scripts/run ../link
  run '../link .' 'Press any key'
  pane send-keys C-c
  expect_exit_status 130
  mv ../checkout ../moved
  run '../moved/scripts/run .' 'Press any key'
}

journey_terminal_goes_away_without_sighup() {
  start_main "trap '' HUP;"
  local pid
  pid=$(program_pid)
  pane kill-server
  eventually has_ended "$pid"
}

open_terminal "$prefix" 80 24
"journey_$2"
