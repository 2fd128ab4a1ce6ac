#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play. Nothing else is downloaded.
# FluidSynth, Vorbis and the sound font are for the asset forge, which records the tunes; the game plays
# the recordings with SDL_mixer alone. clang-format is for the format check among the tests; gettext
# (msgfmt, xgettext) builds the translations and checks their template. xvfb gives the replay
# test a real window under a private X server.
# --fuzz adds what `make fuzz` and `make test-clang` need: clang and its sanitizer and libFuzzer runtimes.
# --package adds what `make package` and its test need: dpkg-dev (dpkg-shlibdeps), file, lintian and
# desktop-file-utils.
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-comic-neue fonts-dejavu-core timgm6mb-soundfont libfluidsynth-dev libvorbis-dev
  libgtest-dev libbenchmark-dev python3 clang-format gettext xvfb)
for arg in "$@"; do
  case "$arg" in
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    --package) packages+=(dpkg-dev file lintian desktop-file-utils) ;;
    *)
      echo "unknown option: $arg (known: --fuzz, --package)" >&2
      exit 2
      ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
