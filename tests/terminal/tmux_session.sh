#!/usr/bin/env bash
# Runs the Linux calculator in a real terminal (tmux): types the answers as a user would and reads
# the screen: the prompts with the echoed answers, the result line, the clearings.
set -euo pipefail
program=$1
socket=tarvik-terminal-$$
export LANG=C.UTF-8
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

tmux -L "$socket" -u new-session -d -x 120 -y 40 "$program; echo \"exit status \$?\"; sleep 60"
screen() { tmux -L "$socket" capture-pane -p -N; }
expect() {  # text that must appear on the screen within a few seconds
  for _ in $(seq 150); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "not on the screen: '$1'"
  screen
  exit 1
}
expect_gone() {  # text that must leave the screen within a few seconds
  for _ in $(seq 150); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  echo "still on the screen: '$1'"
  screen
  exit 1
}
type_line() { tmux -L "$socket" send-keys -l -- "$1"; tmux -L "$socket" send-keys Enter; }

expect " 1.  Частота, МГц =  "
screen | grep -qF " Расчет нагрева ВЧ-катушки"
for answer in 1 30 6 4 100 60; do type_line "$answer"; done
expect " окружающей среды =   299.4 градусов Цельсия."
expect " Рассчитать повторно? (Y/N) "
# The terminal echoes each answer right behind its prompt.
for line in " 1.  Частота, МГц =  1" " 2.  Средний диаметр катушки (10-70), мм =  30" \
            "     принимается ноль), мм =  4" "     2 минуты, (30, 60 или 100%) =  60"; do
  screen | grep -qF -- "$line" || { echo "missing line: '$line'"; screen; exit 1; }
done

# Another pass: the screen is cleared and shows the header and the first question alone.
type_line "y"
expect " 1.  Частота, МГц =  "
if screen | grep -qF "299.4"; then echo "the screen was not cleared"; screen; exit 1; fi

# A too-narrow coil: the refusal stands on the screen during the pause.
type_line 1; type_line 11; type_line 4.4
expect "  Введены неверные данные, начните заново!"
expect_gone "  Введены неверные данные, начните заново!"
expect " 1.  Частота, МГц =  "
for answer in 0.44 20 4 0 50 30; do type_line "$answer"; done
expect " окружающей среды =    59.8 градусов Цельсия."

# No: the last clearing takes the dialogue off the screen, and the exit status is 0.
type_line "n"
expect "exit status 0"
if screen | grep -qF "Рассчитать"; then echo "the dialogue is still on the screen"; screen; exit 1; fi
echo "terminal session as expected"
