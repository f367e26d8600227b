#!/usr/bin/env bash
# Makes the two answer cues of tilt answering from sox's synthesiser, in the style of
# make_sounds.sh: the actor holds the phone to the forehead and cannot see the screen, so each
# answer needs a sound that says which it was.
#
#   bash tools/make_tilt_sounds.sh   # re-creates assets/audio/tilt_{correct,wrong}.ogg
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/assets/audio"
RATE=44100
EFFECT_PEAK_DB=-3

if ! command -v sox >/dev/null 2>&1; then
    echo "make_tilt_sounds.sh: sox is missing; install it (apt-get install sox libsox-fmt-all)" >&2
    exit 1
fi
EXT=ogg
if ! sox -h 2>/dev/null | grep -q ' vorbis'; then
    echo "make_tilt_sounds.sh: this sox cannot write Ogg Vorbis; writing .wav files instead" >&2
    EXT=wav
fi

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
sox() { command sox -R "$@"; }
gen() { local out="$1"; shift; sox -n -r "$RATE" -c 1 -b 16 "$out" "$@"; }

# correct: a bright rising pair, E6 then A6, like a bell struck twice.
bell() { # out, Hz, seconds
    gen "$TMP/b1.wav" synth "$3" sine "$2" fade l 0.003 "$3" "$(awk -v d="$3" 'BEGIN{print d*0.9}')"
    gen "$TMP/b2.wav" synth "$3" sine "$(awk -v f="$2" 'BEGIN{print f*2.01}')" fade l 0.002 "$3" 0.08
    sox -m -v 1.0 "$TMP/b1.wav" -v 0.2 "$TMP/b2.wav" "$1"
}
bell "$TMP/c1.wav" 1318.5 0.12
bell "$TMP/c2.wav" 1760.0 0.30
sox "$TMP/c1.wav" "$TMP/c2.wav" "$OUT/tilt_correct.$EXT" gain -n "$EFFECT_PEAK_DB"

# wrong: a short low buzz that sags, two quick pulses.
gen "$TMP/w1.wav" synth 0.14 square 220:180 lowpass 1800 fade q 0.005 0.14 0.04
gen "$TMP/gap.wav" trim 0 0.05
gen "$TMP/w2.wav" synth 0.22 square 185:140 lowpass 1500 fade q 0.005 0.22 0.12
sox "$TMP/w1.wav" "$TMP/gap.wav" "$TMP/w2.wav" "$OUT/tilt_wrong.$EXT" gain -n "$((EFFECT_PEAK_DB - 3))"

for f in tilt_correct tilt_wrong; do
    file="$OUT/$f.$EXT"
    printf '%-28s %8s bytes  %6.2f s\n' "${file#"$ROOT"/}" "$(stat -c %s "$file")" "$(soxi -D "$file")"
done
