#!/usr/bin/env bash
# Synthesises the game's sound clips with sox into content/audio/<Name>.wav: mono, 22050 Hz, 16-bit.
# Repeatable (sox -R seeds its noise), so rerunning after changing one recipe changes only that file.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/content/audio"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# clip NAME EFFECTS...: one clip from sox's synthesiser.
clip() { local name=$1; shift; sox -R -n -r 22050 -c 1 -b 16 "$out/$name.wav" "$@"; }
# piece NAME EFFECTS...: a part of a clip, joined later by join.
piece() { local name=$1; shift; sox -R -n -r 22050 -c 1 -b 16 "$work/$name.wav" "$@"; }
# join NAME PIECES... [-- EFFECTS...]: pieces one after another, with effects over the whole.
join() {
  local name=$1; shift
  local parts=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do parts+=("$work/$1.wav"); shift; done
  [ $# -gt 0 ] && shift
  sox -R "${parts[@]}" -r 22050 -c 1 -b 16 "$out/$name.wav" "$@"
}

# Shots: a noise crack over a falling tone; the bigger the gun, the lower and longer.
clip PistolShot   synth 0.3 brownnoise synth 0.3 sine mix 180:60 fade l 0 0.3 0.28 lowpass 4500 gain -n -1
clip RifleShot    synth 0.4 whitenoise synth 0.4 sine mix 150:45 fade l 0 0.4 0.38 lowpass 6000 highpass 80 gain -n -1
clip ShotgunShot  synth 0.65 brownnoise synth 0.65 sine mix 90:30 fade l 0 0.65 0.6 overdrive 8 lowpass 2500 gain -n -1
clip EnemyShot    synth 0.35 whitenoise synth 0.35 square mix 320:90 fade l 0 0.35 0.33 lowpass 3000 gain -n -2
clip MeleeSwing   synth 0.35 pinknoise fade h 0.14 0.35 0.2 bandpass 1100 1.2q gain -n -4

# Gun handling: metal clicks.
clip EmptyClick   synth 0.05 square 2400 fade l 0 0.05 0.045 gain -6 lowpass 5000 gain -n -6
piece out         synth 0.07 square 1700 fade l 0 0.07 0.06 lowpass 4000
piece gap         trim 0 0.3
piece in          synth 0.09 square 1300 synth 0.09 brownnoise mix fade l 0 0.09 0.08 lowpass 3500
piece slide       synth 0.12 pinknoise fade h 0.03 0.12 0.08 bandpass 2500 1q
join Reload out gap in slide -- gain -n -3

# Raising and lowering the sights: cloth rustle under a light click, higher going up.
clip SightsUp     synth 0.14 pinknoise synth 0.14 square mix 1900 fade l 0 0.14 0.12 bandpass 1800 1q gain -n -4
clip SightsDown   synth 0.14 pinknoise synth 0.14 square mix 1300 fade l 0 0.14 0.12 bandpass 1200 1q gain -n -4

# Hits by surface.
clip HitFlesh     synth 0.2 brownnoise synth 0.2 sine mix 90:45 fade l 0 0.2 0.18 lowpass 900 gain -n -2
clip HitMetal     synth 0.5 sine 1250 synth 0.5 sine mix 1870 synth 0.5 sine mix 3150 synth 0.5 whitenoise mix \
                  fade l 0 0.5 0.48 gain -n -3
clip HitWood      synth 0.16 sine 420 synth 0.16 brownnoise mix fade l 0 0.16 0.15 bandpass 550 1q gain -n -2

# The player's body.
clip Footstep     synth 0.12 brownnoise fade l 0 0.12 0.11 lowpass 500 gain -n -6
clip Jump         synth 0.18 pinknoise synth 0.18 sine mix 140:220 fade l 0 0.18 0.15 lowpass 1200 gain -n -8
clip Land         synth 0.25 brownnoise synth 0.25 sine mix 70:35 fade l 0 0.25 0.22 lowpass 600 gain -n -3

# Pickups: bright rising notes; a full pouch buzzes instead.
piece low         synth 0.07 triangle 880 fade l 0 0.07 0.06
piece high        synth 0.14 triangle 1320 fade l 0 0.14 0.13
join Pickup low high -- gain -n -6
clip AmmoFull     synth 0.3 square 220 synth 0.3 square mix 233 fade l 0 0.3 0.25 gain -6 lowpass 1800 gain -n -8
piece c           synth 0.06 triangle 1047 fade l 0 0.06 0.05
piece e           synth 0.06 triangle 1319 fade l 0 0.06 0.05
piece g           synth 0.06 triangle 1568 fade l 0 0.06 0.05
piece c2          synth 0.2 triangle 2093 fade l 0 0.2 0.19
join CubePickup c e g c2 -- gain -n -6

clip Explosion    synth 1.4 brownnoise synth 1.4 sine mix 55:25 fade l 0 1.4 1.35 overdrive 6 lowpass 1200 gain -n -1
# Loops: 2 s holds exactly 30 rotor beats at 15 Hz, so the seam falls between two beats.
clip HelicopterRotor synth 2 brownnoise synth 2 sine amod 15 lowpass 500 gain -n -3
clip MenuClick    synth 0.04 sine 1500 fade l 0 0.04 0.035 gain -n -6
# The tank: a cannon boom and three loops (2 s holds whole beats of each throb, so the seams fall between two).
clip CannonShot   synth 1.1 brownnoise synth 1.1 sine mix 70:28 fade l 0 1.1 1.05 overdrive 10 lowpass 1500 gain -n -1
clip TankEngine   synth 2 brownnoise synth 2 sine amod 12 lowpass 300 gain -n -6
clip TankDrive    synth 2 brownnoise synth 2 sine amod 24 lowpass 650 gain -n -4
clip TankTurret   synth 1 sine 160 synth 1 pinknoise mix synth 1 sine amod 8 lowpass 900 gain -n -10
