#!/usr/bin/env bash
# The Debian package as a user gets it: cpack makes it from this build into a folder of the test's own
# (a few seconds; `make package` makes the same file in the build folder), dpkg-deb unpacks it into a
# temporary root, and the game installed there plays a short headless script with the assets installed
# beside it, finding them by itself. Its saved game and screenshot must equal those of the game in the
# build folder run on the source tree's assets; without the installed assets it must say where it looked.
# The control fields, the desktop entry, the three icons, the manual page, the copyright and changelog
# are checked, and lintian, where installed, must report no error.
# Arguments: cpack, the build folder, the source folder. Exits 77 (skipped) without dpkg-deb, except in
# CI (CI=true), where .ci/run has installed dpkg-deb and lintian and a missing one fails the test.
set -u
cpack=$1
build=$2
source_dir=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
if ! command -v dpkg-deb >/dev/null; then
  [ "${CI:-}" != true ] || fail "dpkg-deb is not installed in CI"
  echo "SKIP: dpkg-deb is not installed (Debian's dpkg package), so no .deb can be unpacked"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The package, made from the build as `make package` makes it. cpack's install step writes its manifests
# into the build folder; those this test made go again, so that the run leaves the folder as it was.
manifests() { (cd "$build" && ls install_manifest*.txt 2>/dev/null | sort); }
before=$(manifests)
(cd "$build" && "$cpack" -G DEB --config CPackConfig.cmake -B "$work/pkg") >"$work/cpack.txt" 2>&1
cpacked=$?
comm -13 <(echo "$before") <(manifests) | while read -r m; do [ -z "$m" ] || rm -f "$build/$m"; done
[ $cpacked -eq 0 ] || { cat "$work/cpack.txt" >&2; fail "cpack failed"; }
debs=("$work"/pkg/varnholt_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.txt" >&2; fail "cpack made no single varnholt_*.deb"; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
version=$("$build/varnholt" --version | awk '{ print $2 }')
[ "$(field Package)" = varnholt ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the game says '$version'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 3 ] || fail "no long description"
depends=$(field Depends)
echo "depends: $depends"
for p in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
  fontconfig fonts-comic-neue fonts-dejavu-core; do
  tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$p" || fail "Depends lacks $p"
done
# The music is recorded: playing it needs no sound font.
! grep -q soundfont <<<"$depends" || fail "Depends asks for a sound font"

# Owners and modes: root everywhere, nothing writable but by its owner, only the game executable.
dpkg-deb -c "$deb" >"$work/contents.txt"
awk '$2 != "root/root" { bad = 1; print } END { exit bad }' "$work/contents.txt" || fail "files not owned by root"
awk '$6 !~ /^\.\/usr\// && $6 != "./" { bad = 1; print } END { exit bad }' "$work/contents.txt" ||
  fail "files outside /usr"
grep -E '^-' "$work/contents.txt" | awk '
  $6 == "./usr/games/varnholt" { if ($1 != "-rwxr-xr-x") { bad = 1; print } next }
  $1 != "-rw-r--r--" { bad = 1; print } END { exit bad }' || fail "files with wrong modes"
grep -E '^d' "$work/contents.txt" | awk '$1 != "drwxr-xr-x" { bad = 1; print } END { exit bad }' ||
  fail "folders with wrong modes"

root=$work/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
# Debian keeps games in /usr/games (policy 11.11); a plain `cmake --install` uses bin/.
game=$root/usr/games/varnholt
[ -x "$game" ] || fail "no usr/games/varnholt"
[ ! -e "$root/usr/bin" ] || fail "usr/bin in the package: $(ls "$root/usr/bin")"
if command -v readelf >/dev/null; then
  ! readelf -S "$game" | grep -q '\.symtab' || fail "the installed binary is not stripped"
fi
[ -f "$root/usr/share/varnholt/assets/pictures/panel/frontend.png" ] || fail "no assets under usr/share/varnholt"
[ ! -e "$root/usr/share/varnholt/assets/icons" ] || fail "the icons are installed with the game's assets"
for k in 1 2 3 4 5; do
  [ -f "$root/usr/share/varnholt/assets/music/theme$k.ogg" ] || fail "no recorded tune theme$k.ogg"
done
[ -z "$(find "$root/usr/share/varnholt/assets/music" -name '*.Mid')" ] || fail "the MIDI sources are installed"

# The installed game plays, with the assets it finds beside it, exactly as the built one does.
cat >"$work/play.txt" <<SCRIPT
move 676 300
wait 1000
# The Road tool, then three tiles of road.
click 676 360
wait 20
click 272 204
wait 20
click 304 220
wait 20
click 336 236
wait 500
screenshot $work/OUT.png
save $work/OUT.sav
quit
SCRIPT
play() {  # play NAME GAME [ARGS...]: the script with NAME for OUT, run from an empty folder
  local name=$1 bin=$2
  shift 2
  mkdir -p "$work/cwd-$name"
  sed "s/OUT/$name/g" "$work/play.txt" >"$work/$name.txt"
  (cd "$work/cwd-$name" && "$bin" --headless --script "$work/$name.txt" --new-game open --seed 1 \
    --data-dir "$work/data-$name" "$@") 2>"$work/$name-err.txt"
}
play installed "$game" || { cat "$work/installed-err.txt" >&2; fail "the installed game's run failed"; }
[ ! -s "$work/installed-err.txt" ] || { cat "$work/installed-err.txt" >&2; fail "the installed game complained"; }
[ -d "$work/data-installed" ] || fail "no data folder made"
[ "$(wc -l <"$work/installed.sav")" -eq 11917 ] || fail "saved game missing or not 11917 lines"
# 600 gold at the start, three roads at 5.
gold=$(sed -n 1p "$work/installed.sav" | tr -d '\r' | cut -d, -f4)
[ "$gold" = 585 ] || fail "gold after three roads is '$gold', not 585"
size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]))' \
  "$work/installed.png")
[ "$size" = 800x600 ] || fail "screenshot is $size, not 800x600"
play built "$build/varnholt" --assets "$source_dir/assets" || { cat "$work/built-err.txt" >&2; fail "the built game's run failed"; }
cmp -s "$work/installed.sav" "$work/built.sav" || fail "the installed game saved another game than the built one"
cmp -s "$work/installed.png" "$work/built.png" || fail "the installed game drew another picture than the built one"
# Without its assets it says where it looked: beside itself, not in the source tree.
mv "$root/usr/share/varnholt/assets" "$work/moved-assets"
play bare "$game"
grep -qF "no assets folder at $root/usr/share/varnholt/assets;" "$work/bare-err.txt" ||
  { cat "$work/bare-err.txt" >&2; fail "without its assets the game does not name the installed folder"; }
cmp -s "$work/installed.png" "$work/bare.png" && fail "the game drew the same without its assets"
mv "$work/moved-assets" "$root/usr/share/varnholt/assets"

# The desktop entry.
desktop=$root/usr/share/applications/varnholt.desktop
[ -f "$desktop" ] || fail "no desktop entry"
for line in '[Desktop Entry]' 'Type=Application' 'Name=Varnholt' 'Exec=varnholt' 'Icon=varnholt' \
  'Categories=Game;Simulation;'; do
  grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi

# The icons: RGBA PNGs of their sizes in the hicolor theme.
for n in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${n}x${n}/apps/varnholt.png
  [ -f "$icon" ] || fail "no ${n}x${n} icon"
  got=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(26)
assert d[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d/%d" % (struct.unpack(">II", d[16:24]) + (d[25],)))' "$icon") || fail "icon $n is not a PNG"
  [ "$got" = "${n}x${n}/6" ] || fail "icon $n is $got (size/PNG colour type), not ${n}x${n}/6"
done

# The manual page, section 6, gzipped, with the version filled in.
man=$root/usr/share/man/man6/varnholt.6.gz
[ -f "$man" ] || fail "no manual page"
gzip -t "$man" || fail "manual page not gzip"
gzip -dc "$man" | grep -q "^\.TH VARNHOLT 6 .*\"varnholt $version\"" || fail "manual page header"
gzip -dc "$man" | grep -q '@' && fail "manual page has an unfilled @VARIABLE@"
for section in SYNOPSIS OPTIONS 'KEYS AND MOUSE' FILES; do
  gzip -dc "$man" | grep -qx "\.SH \"*$section\"*" || fail "manual page lacks $section"
done

# Copyright and changelog, the changelog's latest entry being this version.
doc=$root/usr/share/doc/varnholt
[ -s "$doc/copyright" ] || fail "no copyright file"
gzip -dc "$doc/changelog.gz" | head -n 1 | grep -q "^varnholt ($version)" ||
  fail "changelog.gz does not start with varnholt ($version)"

if command -v lintian >/dev/null; then
  lintian --info "$deb" >"$work/lintian.txt" 2>&1
  cat "$work/lintian.txt"
  ! grep -q '^E:' "$work/lintian.txt" || fail "lintian reports errors"
else
  [ "${CI:-}" != true ] || fail "lintian is not installed in CI (make package installs it)"
  echo "note: lintian is not installed; the package was not linted (scripts/install-deps.sh --package)"
fi
echo "install deb: ok"
