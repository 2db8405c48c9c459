#!/bin/sh
# Plays headless through every screen of the game in each language and writes one screenshot of
# each, with the scene tree beside it (NAME.png, NAME.json), into one folder a language, then a
# contact sheet of each folder:
#   gallery.sh MYVUM CONTACT_SHEET OUT_DIR [CODE...]
# CODE: a device language (zh fr de es ru ko ja nl hi en) or ar, Arabic, which a player chooses in
# the title's language popup; by default all eleven, each into OUT_DIR/CODE. The flows are the
# scripts in scripts/ (runner commands, see desktop/runner/CommandTable.cpp) and one flow per
# mini-game written below from a table, each made for the language into OUT_DIR/CODE/flows (its
# expected captions in that language, by gallery_translate beside CONTACT_SHEET). Each runs on a
# fresh data folder under OUT_DIR/CODE/data, GALLERY_JOBS (default 4) at a time; the runner's
# output goes to OUT_DIR/CODE/logs.
set -u
absolute() { case $1 in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
myvum=$(absolute "$1") sheet=$(absolute "$2") root=$3
shift 3
translate=$(dirname "$sheet")/gallery_translate
here=$(cd "$(dirname "$0")" && pwd)
jobs=${GALLERY_JOBS:-4}
[ $# -gt 0 ] || set -- zh fr de es ru ko ja nl hi ar en
rm -rf "$root"
mkdir -p "$root"
root=$(cd "$root" && pwd)

# The column of the text table a language reads (its index in the game), and the lines that put
# the game in it before launch: the device language, or for Arabic the popup's stored choice.
column() {
    case $1 in
    zh) echo 0 ;; fr) echo 1 ;; de) echo 2 ;; es) echo 3 ;; ru) echo 4 ;; ko) echo 5 ;; ja) echo 6 ;;
    nl) echo 7 ;; ar) echo 8 ;; hi) echo 9 ;; en) echo 10 ;;
    *) return 1 ;;
    esac
}
language_lines() {
    if [ "$1" = ar ]; then
        printf 'lang en\nstore-set IsLocalAppLanguage bool true\nstore-set MyLanguageCode int 8\n'
    else
        printf 'lang %s\n' "$1"
    fi
}

running=0
run() {   # NAME SCRIPT (in $out, for $code)
    made="$out/flows/$1.txt"
    { language_lines "$code"; "$translate" "$(column "$code")" <"$2"; } >"$made"
    sed -n 's/^screenshot //p' "$made" >>"$out/order.txt"
    (
        cd "$out" && "$myvum" --headless --data-dir "data/$1" --script "$made" >"logs/$1.log" 2>&1
        echo $? >"status/$1"
    ) &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait
        running=0
    fi
}

# One mini-game: from the game room's list to its tutorial, a moment of play, its score card.
#   NAME SCENE ENTRY_X ENTRY_Y SCROLL PLAY
# SCENE: the game's scene class, SCROLL: the drags that bring the entry onto the list's screen
# ("-": none), PLAY: what the player does from the play button to the picture of the game in play
# (the game then runs on by itself to its end); ";" between commands.
minigame() {
    name=$1 scene=$2 x=$3 y=$4 scroll=$5 play=$6
    flow="$out/flows/minigame_$name.draft"
    {
        cat "$here/minigame_start.txt"
        [ "$scroll" = "-" ] || printf '%s\n' "$scroll" | tr ';' '\n'
        printf 'wait 0.1\ntap %s %s\nwait 3\nexpect-scene %s\n' "$x" "$y" "$scene"
        printf 'screenshot minigame_%s_tutorial.png\ndump-tree minigame_%s_tutorial.json\n' "$name" "$name"
        printf 'down 384 302 0\nframes 1\nup 384 302 0\n'
        printf '%s\n' "$play" | tr ';' '\n'
        printf 'screenshot minigame_%s_play.png\ndump-tree minigame_%s_play.json\n' "$name" "$name"
        printf 'wait 150\nexpect-text GAME OVER\n'
        printf 'screenshot minigame_%s_score_card.png\ndump-tree minigame_%s_score_card.json\n' "$name" "$name"
    } >"$flow"
    run "minigame_$name" "$flow"
    rm -f "$flow"
}

one_language() {
    code=$1 out=$root/$1
    mkdir -p "$out/data" "$out/logs" "$out/flows" "$out/status"
    for script in "$here"/scripts/*.txt; do
        run "$(basename "$script" .txt)" "$script"
    done

    minigame 01_platform_climb GameLayer 220 640 - "tilt 0.6 0 -0.8;wait 2"
    minigame 02_basketball Basketball1 540 640 - "wait 2"
    minigame 03_odd_one_out OddZubOut 220 380 - "wait 2"
    minigame 04_pet_slide Zub_Slide 540 380 - "wait 2"
    minigame 05_bubble_gum BubbleGum 220 120 - "down 384 650 0;frames 80;up 384 650 0;frames 2;down 384 650 0;frames 80;up 384 650 0"
    minigame 06_teddy_attack Teddy_Attack 540 120 - "wait 2"
    minigame 07_bowling Bowling 220 260 "drag 384 200 384 600 0.2" "wait 2"
    minigame 08_fruit_bounce GameLayer_Jumping 540 260 "drag 384 200 384 600 0.5" "tilt 0.3 0 -0.9;wait 2"
    minigame 09_sort_the_tool SortTheTool 220 120 "drag 384 200 384 720 0.2" "wait 2"
    minigame 10_card_swap SwapCard 540 120 "drag 384 200 384 720 0.2" "wait 2"
    minigame 11_matching Matching 220 340 "drag 384 100 384 700 0.2;wait 0.1;drag 384 100 384 500 0.2" "wait 2"
    minigame 12_bubble_shooter HelloWorld 540 120 "drag 384 100 384 880 0.3" "wait 2"
    minigame 13_fruit_basket BasketFruit 220 180 "drag 384 150 384 850 0.5;drag 384 300 384 700 0.5" "wait 2"
    minigame 14_flappy_fruit FlappyFruit 540 180 "drag 384 150 384 850 0.5;drag 384 300 384 700 0.5" \
        "wait 0.5;tap 700 100;wait 0.5;tap 700 100;wait 0.5;tap 700 100;wait 0.5"
}

for code in "$@"; do
    if ! column "$code" >/dev/null; then
        echo "gallery: no language \"$code\" (zh fr de es ru ko ja nl hi ar en)"
        exit 2
    fi
done
for code in "$@"; do
    one_language "$code"
done
wait

failed=0
for code in "$@"; do
    out=$root/$code
    for status in "$out"/status/*; do
        name=$(basename "$status")
        if [ "$(cat "$status")" != 0 ]; then
            echo "gallery: the flow $code/$name did not reach all its screens; see $out/logs/$name.log"
            failed=1
        fi
    done
    # The contact sheet, in the order the flows take the screens.
    shots=$(cat "$out/order.txt")
    (cd "$out" && "$sheet" contact_sheet.png $shots) || failed=1
    echo "gallery: $(printf '%s\n' "$shots" | wc -l) screens in $out; all of them in $out/contact_sheet.png"
done
exit $failed
