#!/usr/bin/env bash
# Renders one .abc tune or .sox recipe to 44.1 kHz Ogg Vorbis.
# assets/sound/README.md describes both formats.
set -euo pipefail
set -o noglob # Recipes are split into words, never expanded.

readonly rate=44100
readonly soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2

fail() {
    echo "$0: $*" >&2
    exit 1
}

(($# == 2)) || fail "usage: render_sound.sh SOURCE OUTPUT.ogg"
readonly source=$1 output=$2
[[ -r $source ]] || fail "cannot read $source"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tools report most faults (a short bar, clipping) and still exit with 0.
checked() {
    if ! "$@" >"$work/log" 2>&1 || grep -qiE 'error|warning|clipped' "$work/log"; then
        fail "$source: $(<"$work/log")"
    fi
}

run_sox() {
    checked sox -R --no-dither "$@"
}

# Prints the value of each "name: value" line; in a tune such a line is a comment.
setting() {
    sed -nE "s/^(% )?$1: *//p" "$source"
}

mix_recipe() {
    local layers=() words file
    if grep -vE '^(#|$|(layer|master|peak):)' "$source" >"$work/log"; then
        fail "$source: unknown line: $(<"$work/log")"
    fi
    while read -ra words; do
        file=$work/layer${#layers[@]}.wav
        run_sox -r $rate -c 1 -n -b 32 "$file" "${words[@]}"
        layers+=("$file")
    done < <(setting layer)
    ((${#layers[@]} > 1)) || fail "$source: a recipe mixes at least two layers"
    run_sox --combine mix "${layers[@]}" "$work/mix.wav"
}

play_tune() {
    [[ -r $soundfont ]] || fail "$soundfont is missing: install timgm6mb-soundfont"
    checked abc2midi "$source" -o "$work/tune.mid"
    checked fluidsynth --quiet --no-shell --no-midi-in --reverb 0 --chorus 0 --gain 0.3 \
        --sample-rate $rate --audio-file-format s32 --fast-render "$work/mix.wav" \
        "$soundfont" "$work/tune.mid"
}

# Folds the notes that ring past the end onto the start, then masters three turns and keeps the
# middle one, so that reverb and compression carry across the seam as well.
master_loop() {
    local length=$(($1 * rate))s
    run_sox "$work/mix.wav" "$work/body.wav" pad 0 "$length" trim 0 "$length"
    run_sox "$work/mix.wav" "$work/tail.wav" pad 0 "$length" trim "$length" "$length"
    run_sox --combine mix "$work/body.wav" "$work/tail.wav" "$work/master.wav" \
        repeat 2 gain -n -6 "${master[@]}" trim "$length" "$length"
}

master_once() {
    run_sox "$work/mix.wav" "$work/master.wav" gain -n -6 "${master[@]}"
}

read -ra master <<<"$(setting master | tr '\n' ' ')"
peak=$(setting peak)
loop=$(setting loop)
[[ -n $peak ]] || fail "$source: no peak"
[[ $loop =~ ^([1-9][0-9]*)?$ ]] || fail "$source: loop must be a whole number of seconds"

case $source in
*.abc) play_tune ;;
*.sox) mix_recipe ;;
*) fail "$source: neither .abc nor .sox" ;;
esac

if [[ -n $loop ]]; then
    master_loop "$loop"
else
    master_once
fi

run_sox "$work/master.wav" --compression 6 "$work/clip.ogg" gain -n "$peak"
mkdir -p "$(dirname "$output")"
mv "$work/clip.ogg" "$output"
