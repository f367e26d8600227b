#!/usr/bin/env bash
# Makes the game's sounds from sox's synthesiser: no recorded audio goes in.
#
#   bash tools/make_sounds.sh                 # re-creates every sound in assets/audio/
#   bash tools/make_sounds.sh timesup warning  # only these
#
# Every note is rendered on its own, voices are joined note by note and mixed
# with -m. sox runs in repeatable mode, so one sox build writes the same bytes
# on every run; another build may encode differently but plays the same notes.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OUT="$ROOT/assets/audio"
RATE=44100
MUSIC_PEAK_DB=-14   # the tune plays under the taps and the ticking
EFFECT_PEAK_DB=-3

if ! command -v sox >/dev/null 2>&1; then
    if [ "$(id -u)" = 0 ]; then
        apt-get install -y sox libsox-fmt-all
    elif command -v sudo >/dev/null 2>&1; then
        sudo apt-get install -y sox libsox-fmt-all
    else
        echo "make_sounds.sh: sox is missing; install it (apt-get install sox)" >&2
        exit 1
    fi
fi

EXT=ogg
if ! sox -h 2>/dev/null | grep -q ' vorbis'; then
    echo "make_sounds.sh: this sox cannot write Ogg Vorbis; writing .wav files instead" >&2
    EXT=wav
fi

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

# Repeatable mode: the same noise and dither on every run.
sox() { command sox -R "$@"; }
# sox -n with fixed format: mono, 16-bit, $RATE.
gen() { local out="$1"; shift; sox -n -r "$RATE" -c 1 -b 16 "$out" "$@"; }
silence() { gen "$1" trim 0 "$2"; }
hz() { awk -v m="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((m - 69) / 12) }'; }
secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.4f", a * b }'; }

# ---------------------------------------------------------------------------
# tap: a soft pop, two sine partials gliding down, gone in 60 ms.
make_tap() {
    gen "$TMP/tap1.wav" synth 0.06 sine 1250:760 fade l 0.002 0.06 0.056
    gen "$TMP/tap2.wav" synth 0.06 sine 2500:1520 fade l 0.001 0.03 0.028
    sox -m -v 1.0 "$TMP/tap1.wav" -v 0.25 "$TMP/tap2.wav" "$OUT/tap.$EXT" \
        lowpass 5000 gain -n "$EFFECT_PEAK_DB"
}

# ---------------------------------------------------------------------------
# clock: ten seconds of woodblock tick-tock, one knock a second.
knock() { # out, pitch in Hz
    gen "$TMP/k_tone.wav" synth 1.0 sine "$2" fade l 0.001 1.0 0.996
    gen "$TMP/k_body.wav" synth 1.0 sine "$(awk -v f="$2" 'BEGIN{print f/2}')" fade l 0.002 1.0 0.99
    gen "$TMP/k_click.wav" synth 1.0 noise fade l 0 1.0 0.9985 bandpass "$2" 800
    # The fades above shrink each part to a few milliseconds; the rest is silence.
    sox -m -v 0.8 "$TMP/k_tone.wav" -v 0.35 "$TMP/k_body.wav" -v 0.25 "$TMP/k_click.wav" "$1" \
        trim 0 0.09 fade l 0 0.09 0.085 pad 0 0.91
}
make_clock() {
    knock "$TMP/tick.wav" 1900
    knock "$TMP/tock.wav" 1400
    local parts=()
    for _ in 1 2 3 4 5; do parts+=("$TMP/tick.wav" "$TMP/tock.wav"); done
    sox "${parts[@]}" "$OUT/clock.$EXT" gain -n -6
}

# ---------------------------------------------------------------------------
# music: C major, 120 beats a minute, twelve bars (24 s) that loop.
# Voices are "midi:eighths" lists; R is a rest. One eighth is a quarter second.
EIGHTH=0.25

MELODY="76:2 79:2 76:1 74:1 72:2
74:2 71:2 74:1 76:1 74:2
72:2 76:2 81:2 79:2
77:3 76:1 74:2 R:2
76:2 79:2 84:2 83:1 81:1
79:2 74:2 79:2 77:1 76:1
76:2 72:2 76:1 77:1 79:2
81:2 79:1 77:1 76:2 74:2
77:2 81:2 77:1 76:1 74:2
74:2 79:2 83:2 81:1 79:1
76:3 74:1 72:2 76:2
74:2 71:2 67:2 R:2"

# One chord a bar: bass root, then the triad for the off-beat plucks.
CHORDS="48 60,64,67
43 59,62,67
45 57,60,64
41 57,60,65
48 60,64,67
43 59,62,67
45 57,60,64
41 57,60,65
50 57,62,65
43 59,62,67
48 60,64,67
43 59,62,67"

melody_note() { # out, midi, seconds: a sine with a quiet octave above, dying away like a mallet
    local f release
    f="$(hz "$2")"; release="$(awk -v d="$3" 'BEGIN{print d*0.85}')"
    gen "$1.a.wav" synth "$3" sine "$f" fade q 0.008 "$3" "$release"
    gen "$1.b.wav" synth "$3" sine "$(awk -v f="$f" 'BEGIN{print f*2}')" fade l 0.004 "$3" "$release"
    sox -m -v 1.0 "$1.a.wav" -v 0.22 "$1.b.wav" "$1"
}

render_melody() {
    local parts=() n=0 token midi len
    for token in $MELODY; do
        midi="${token%%:*}"; len="$(secs "${token##*:}" "$EIGHTH")"
        n=$((n + 1))
        if [ "$midi" = R ]; then
            silence "$TMP/m$n.wav" "$len"
        else
            melody_note "$TMP/m$n.wav" "$midi" "$len"
        fi
        parts+=("$TMP/m$n.wav")
    done
    sox "${parts[@]}" "$TMP/melody.wav"
}

render_backing() { # bass on the beats, plucked chords on the off-beats, kick and shaker
    local bass=() chords=() drums=() bar=0 root triad
    silence "$TMP/rest8.wav" "$EIGHTH"
    silence "$TMP/rest4.wav" 0.5
    gen "$TMP/kick.wav" synth 0.5 sine 140:48 fade l 0.002 0.5 0.42
    gen "$TMP/shake.wav" synth "$EIGHTH" noise highpass 6500 fade l 0.002 "$EIGHTH" 0.22
    while read -r root triad; do
        bar=$((bar + 1))
        local f1 f5; f1="$(hz "$root")"; f5="$(hz $((root + 7)))"
        gen "$TMP/b${bar}r.wav" synth 0.5 triangle "$f1" fade q 0.006 0.5 0.3 lowpass 900
        gen "$TMP/b${bar}f.wav" synth 0.5 triangle "$f5" fade q 0.006 0.5 0.3 lowpass 900
        bass+=("$TMP/b${bar}r.wav" "$TMP/b${bar}f.wav" "$TMP/b${bar}r.wav" "$TMP/b${bar}f.wav")
        local notes=() m
        for m in ${triad//,/ }; do
            gen "$TMP/c${bar}_$m.wav" synth "$EIGHTH" pluck "$(hz "$m")" \
                fade q 0.003 "$EIGHTH" 0.12 lowpass 3500
            notes+=("$TMP/c${bar}_$m.wav")
        done
        sox -m "${notes[@]}" "$TMP/c${bar}.wav"
        for _ in 1 2 3 4; do chords+=("$TMP/rest8.wav" "$TMP/c${bar}.wav"); done
        drums+=("$TMP/kick.wav" "$TMP/rest4.wav" "$TMP/kick.wav" "$TMP/rest4.wav")
    done <<<"$CHORDS"
    sox "${bass[@]}" "$TMP/bass.wav"
    sox "${chords[@]}" "$TMP/chords.wav"
    sox "${drums[@]}" "$TMP/kick_track.wav"
    local shakes=()
    for _ in $(seq 1 96); do shakes+=("$TMP/shake.wav"); done
    sox "${shakes[@]}" "$TMP/shaker.wav"
}

make_music() {
    render_melody
    render_backing
    local length=24 tail=2
    # Mix a little wider than mono: chords lean left, shaker right.
    sox "$TMP/melody.wav" -c 2 "$TMP/melody2.wav" remix 1v0.5 1v0.5
    sox "$TMP/chords.wav" -c 2 "$TMP/chords2.wav" remix 1v0.6 1v0.4
    sox "$TMP/bass.wav" -c 2 "$TMP/bass2.wav" remix 1v0.5 1v0.5
    sox "$TMP/kick_track.wav" -c 2 "$TMP/kick2.wav" remix 1v0.5 1v0.5
    sox "$TMP/shaker.wav" -c 2 "$TMP/shaker2.wav" remix 1v0.35 1v0.65
    sox -m -v 1.0 "$TMP/melody2.wav" -v 0.9 "$TMP/chords2.wav" -v 0.6 "$TMP/bass2.wav" \
        -v 0.35 "$TMP/kick2.wav" -v 0.12 "$TMP/shaker2.wav" "$TMP/dry.wav"
    # Reverb rings past the end; that ring is folded back onto the start, so the
    # loop point carries on exactly as the tune would.
    sox "$TMP/dry.wav" "$TMP/wet.wav" pad 0 "$tail" reverb 30 50 60
    sox "$TMP/wet.wav" "$TMP/head.wav" trim 0 "$length"
    sox "$TMP/wet.wav" "$TMP/ring.wav" trim "$length" "$tail" pad 0 $((length - tail))
    sox -m -v 1 "$TMP/head.wav" -v 1 "$TMP/ring.wav" "$TMP/looped.wav"
    # Quality 0 (about 50 kbit/s here): the tune plays quietly under the game's own sounds and
    # the players' talk, where the higher qualities sound no different, at half the download.
    sox "$TMP/looped.wav" -C 0 "$OUT/music.$EXT" gain -n "$MUSIC_PEAK_DB"
}

# ---------------------------------------------------------------------------
# warning: the last ten seconds begin. Two short, bright beeps over a soft square edge, so it
# cuts through talk and laughter without sounding like a failure.
make_warning() {
    local f
    for f in 1568 2093; do
        gen "$TMP/w_sine_$f.wav" synth 0.11 sine "$f" fade q 0.004 0.11 0.05
        gen "$TMP/w_sq_$f.wav" synth 0.11 square "$f" fade q 0.004 0.11 0.06 lowpass 4000
        sox -m -v 1.0 "$TMP/w_sine_$f.wav" -v 0.18 "$TMP/w_sq_$f.wav" "$TMP/w_$f.wav"
    done
    silence "$TMP/w_gap.wav" 0.06
    silence "$TMP/w_tail.wav" 0.12
    sox "$TMP/w_1568.wav" "$TMP/w_gap.wav" "$TMP/w_2093.wav" "$TMP/w_tail.wav" \
        "$OUT/warning.$EXT" gain -n "$EFFECT_PEAK_DB"
}

# ---------------------------------------------------------------------------
# timesup: the clock has run out. Two quick high notes and a long, falling major chord with a
# buzz in it: unmistakably "stop", still playful.
make_timesup() {
    gen "$TMP/t_a.wav" synth 0.1 square 1046.5 fade q 0.003 0.1 0.04 lowpass 3500
    gen "$TMP/t_b.wav" synth 0.1 square 1046.5 fade q 0.003 0.1 0.04 lowpass 3500
    silence "$TMP/t_gap.wav" 0.05
    local parts=() m
    for m in 60 64 67 72; do
        gen "$TMP/t_$m.wav" synth 0.9 sawtooth "$(hz "$m")":"$(hz $((m - 2)))" \
            fade q 0.01 0.9 0.6 lowpass 2200 tremolo 14 30
        parts+=("$TMP/t_$m.wav")
    done
    sox -m "${parts[@]}" "$TMP/t_chord.wav"
    sox "$TMP/t_a.wav" "$TMP/t_gap.wav" "$TMP/t_b.wav" "$TMP/t_gap.wav" "$TMP/t_chord.wav" \
        "$OUT/timesup.$EXT" gain -n "$EFFECT_PEAK_DB"
}

# ---------------------------------------------------------------------------
# tilt_correct / tilt_wrong: the answers of tilt answering. The actor holds the phone to the
# forehead and cannot see the screen, so each answer says which it was.
# correct: a bright rising pair, E6 then A6, like a bell struck twice.
bell() { # out, Hz, seconds
    gen "$TMP/b1.wav" synth "$3" sine "$2" fade l 0.003 "$3" "$(awk -v d="$3" 'BEGIN{print d*0.9}')"
    gen "$TMP/b2.wav" synth "$3" sine "$(awk -v f="$2" 'BEGIN{print f*2.01}')" fade l 0.002 "$3" 0.08
    sox -m -v 1.0 "$TMP/b1.wav" -v 0.2 "$TMP/b2.wav" "$1"
}
make_tilt_correct() {
    bell "$TMP/c1.wav" 1318.5 0.12
    bell "$TMP/c2.wav" 1760.0 0.30
    sox "$TMP/c1.wav" "$TMP/c2.wav" "$OUT/tilt_correct.$EXT" gain -n "$EFFECT_PEAK_DB"
}
# wrong: a short low buzz that sags, two quick pulses.
make_tilt_wrong() {
    gen "$TMP/w1.wav" synth 0.14 square 220:180 lowpass 1800 fade q 0.005 0.14 0.04
    silence "$TMP/w_gap.wav" 0.05
    gen "$TMP/w2.wav" synth 0.22 square 185:140 lowpass 1500 fade q 0.005 0.22 0.12
    sox "$TMP/w1.wav" "$TMP/w_gap.wav" "$TMP/w2.wav" "$OUT/tilt_wrong.$EXT" \
        gain -n "$((EFFECT_PEAK_DB - 3))"
}

ALL=(tap clock music warning timesup tilt_correct tilt_wrong)
chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=("${ALL[@]}")
for f in "${chosen[@]}"; do
    case " ${ALL[*]} " in *" $f "*) "make_$f" ;; *) echo "make_sounds.sh: no sound '$f' (${ALL[*]})" >&2; exit 2 ;; esac
done

for f in "${chosen[@]}"; do
    file="$OUT/$f.$EXT"
    printf '%-28s %8s bytes  %6.2f s\n' "${file#"$ROOT"/}" "$(stat -c %s "$file")" "$(soxi -D "$file")"
done
