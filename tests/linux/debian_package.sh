#!/usr/bin/env bash
# Builds the .deb from a build folder and looks into it: the files sit in
# Debian's places, the dependencies were computed from the programs, and it
# unpacks into a scratch root from which the level tool runs.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/quendle_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$work/contents"

for path in /usr/games/quendle /usr/bin/quendle-levels \
    /usr/share/games/quendle/qndl.dat /usr/share/games/quendle/qndl.ttf /usr/share/games/quendle/qndl.qch \
    /usr/share/games/quendle/pictures/main/background.png /usr/share/games/quendle/sounds/step.wav \
    /usr/share/applications/org.mossvane.quendle.desktop /usr/share/metainfo/org.mossvane.quendle.metainfo.xml \
    /usr/share/icons/hicolor/16x16/apps/quendle.png /usr/share/icons/hicolor/256x256/apps/quendle.png \
    /usr/share/man/man6/quendle.6.gz /usr/share/man/man6/quendle-levels.6.gz \
    /usr/share/doc/quendle/copyright /usr/share/doc/quendle/qndl-font-LICENSE.txt; do
  grep -qxF "$path" "$work/contents" || fail "$path is not in the package"
done
# Neither the build's other tools nor anyone's saves.
if grep -E 'quendle/(games|films)/|quendle-(art|sounds|music|help-pictures|levelgen)$|LICENSE.txt$' "$work/contents" |
    grep -v '^/usr/share/doc/'; then
  fail "the package holds files it should not"
fi
grep -q '^/usr/share/games/quendle/.*\.mid$' "$work/contents" || fail "no music in the package"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libqt6sql6-sqlite libc6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

# Man pages are gzip files that still read as manual pages.
dpkg-deb -x "$deb" "$work/root"
for page in quendle quendle-levels; do
  gzip -dc "$work/root/usr/share/man/man6/$page.6.gz" | head -1 | grep -q '^\.TH ' || fail "$page.6.gz is no manual page"
done
# The unpacked tree is a moved install: the tool finds its pictures there.
"$work/root/usr/bin/quendle-levels" count "$work/root/usr/share/games/quendle/qndl.dat" >/dev/null ||
  fail "the unpacked level tool does not run"
echo "debian package: $(basename "$deb"), Depends: $depends"
