#!/bin/sh
# Plays headless through every screen of the game and writes one screenshot of each, with the
# scene tree beside it (NAME.png, NAME.json), into one folder, then a contact sheet of them all:
#   gallery.sh MYVUM CONTACT_SHEET OUT_DIR
# The flows are the scripts in scripts/ (runner commands, see desktop/runner/CommandTable.cpp) and
# one flow per mini-game made below from a table. Each runs on a fresh data folder under
# OUT_DIR/data; the runner's output goes to OUT_DIR/logs.
set -u
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
myvum=$(absolute "$1") sheet=$(absolute "$2") out=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/data" "$out/logs"
out=$(cd "$out" && pwd)
failed=0

run() {   # NAME SCRIPT (a file, or - for standard input)
    if ! (cd "$out" && "$myvum" --headless --data-dir "data/$1" --script "$2" >"logs/$1.log" 2>&1); then
        echo "gallery: the flow $1 failed; see $out/logs/$1.log"
        failed=1
    fi
}

for script in "$here"/scripts/*.txt; do
    run "$(basename "$script" .txt)" "$script"
done

# One mini-game: from the game room's list to its tutorial, a moment of play, its score card.
#   NAME ENTRY_X ENTRY_Y SCROLL PLAY
# SCROLL: the drags that bring the entry onto the list's screen ("-": none), PLAY: what the
# player does during the game, ";" between commands.
minigame() {
    name=$1 x=$2 y=$3 scroll=$4 play=$5
    {
        cat "$here/minigame_start.txt"
        [ "$scroll" = "-" ] || printf '%s\n' "$scroll" | tr ';' '\n'
        printf 'wait 0.1\ntap %s %s\nwait 1\n' "$x" "$y"
        printf 'screenshot minigame_%s_tutorial.png\ndump-tree minigame_%s_tutorial.json\n' "$name" "$name"
        printf 'down 384 302 0\nframes 1\nup 384 302 0\nwait 2\n'
        printf 'screenshot minigame_%s_play.png\ndump-tree minigame_%s_play.json\n' "$name" "$name"
        printf '%s\n' "$play" | tr ';' '\n'
        printf 'wait 150\nscreenshot minigame_%s_score_card.png\ndump-tree minigame_%s_score_card.json\n' "$name" "$name"
    } | run "minigame_$name" -
}

minigame 01_platform_climb 220 640 - "tilt 0.6 0 -0.8"
minigame 02_basketball 540 640 - "wait 1"
minigame 03_odd_one_out 220 380 - "wait 1"
minigame 04_pet_slide 540 380 - "wait 1"
minigame 05_bubble_gum 220 120 - "down 384 650 0;frames 80;up 384 650 0;frames 2;down 384 650 0;frames 80;up 384 650 0"
minigame 06_teddy_attack 540 120 - "wait 1"
minigame 07_bowling 220 260 "drag 384 200 384 600 0.2" "wait 1"
minigame 08_fruit_bounce 540 260 "drag 384 200 384 600 0.5" "tilt 0.3 0 -0.9"
minigame 09_sort_the_tool 220 120 "drag 384 200 384 720 0.2" "wait 1"
minigame 10_card_swap 540 120 "drag 384 200 384 720 0.2" "wait 1"
minigame 11_matching 220 340 "drag 384 100 384 700 0.2;wait 0.1;drag 384 100 384 500 0.2" "wait 1"
minigame 12_bubble_shooter 540 120 "drag 384 100 384 880 0.3" "wait 1"
minigame 13_fruit_basket 220 180 "drag 384 150 384 850 0.5;drag 384 300 384 700 0.5" "wait 1"
minigame 14_flappy_fruit 540 180 "drag 384 150 384 850 0.5;drag 384 300 384 700 0.5" "wait 1"

# The contact sheet, in the order the screens were taken.
shots=$(cd "$out" && ls -tr -- *.png | grep -v '^contact_sheet.png$')
(cd "$out" && "$sheet" contact_sheet.png $shots) || failed=1
echo "gallery: $(printf '%s\n' "$shots" | wc -l) screens in $out; all of them in $out/contact_sheet.png"
exit $failed
