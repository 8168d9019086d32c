#!/usr/bin/env bash
# Builds the Debian package with CPack from an already built folder and checks
# it from outside, without installing it: its contents and owners, the control
# fields, the menu entries, the AppStream metadata, the icons, the manual
# pages, the maintainer scripts (shellcheck) and, when installed, lintian.
# Exits 77 (skipped) when a tool it needs is missing.
#
# usage: deb.sh BUILD_FOLDER HELPER   (HELPER 1 when px407-ports is built)
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
has_helper=${2:?1 when the port helper is part of the build, else 0}

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli shellcheck gzip od; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

echo "== cpack -G DEB"
if ! (cd "$build" && cpack -G DEB -B "$tmp/out") >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
debs=("$tmp"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: cpack made ${#debs[@]} packages"; exit 1; }
deb=${debs[0]}
echo "package: ${deb##*/}"

echo "== contents (dpkg-deb -c)"
dpkg-deb -c "$deb" | tee "$tmp/contents"
awk '{ sub(/^\.\//, "", $6); print $6 }' "$tmp/contents" | sed 's|/$||' >"$tmp/names"
expected=(
  usr/bin/px407-setup
  usr/bin/px407-demo
  usr/share/applications/px407-setup.desktop
  usr/share/applications/px407-demo.desktop
  usr/share/metainfo/com.orvane.px407setup.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/px407-setup.svg
  usr/share/icons/hicolor/48x48/apps/px407-setup.png
  usr/share/icons/hicolor/256x256/apps/px407-setup.png
  usr/share/man/man1/px407-setup.1.gz
  usr/share/man/man1/px407-demo.1.gz
  usr/share/doc/px407-setup/copyright
  usr/share/doc/px407-setup/changelog.gz
)
for name in "${expected[@]}"; do
  grep -qxF "$name" "$tmp/names" || fail "the package lacks $name"
done
helper=usr/libexec/px407-ports
helper_conf=etc/px407-ports.conf
if [[ $has_helper == 1 ]]; then
  # Shipped plain; postinst alone sets its group, mode and capability.
  grep -qE "^-rwxr-xr-x root/root .* \./$helper\$" "$tmp/contents" ||
    fail "the package lacks $helper as -rwxr-xr-x root/root"
  grep -qxF usr/share/man/man8/px407-ports.8.gz "$tmp/names" || fail "the helper has no manual page"
  grep -qE "^-rw-r--r-- root/root .* \./$helper_conf\$" "$tmp/contents" ||
    fail "the package lacks $helper_conf as -rw-r--r-- root/root"
elif grep -qxF "$helper" "$tmp/names"; then
  fail "$helper is packaged although the build has no helper"
fi
awk '$1 ~ /[sSt]/ || $2 != "root/root" { print }' "$tmp/contents" | grep . &&
  fail "files with a set-id bit or not owned by root"
grep -v -e '^$' -e '^usr' -e '^etc$' "$tmp/names" | grep -vx -e '\.' -e "$helper_conf" && fail "files outside /usr"

dpkg-deb -x "$deb" "$tmp/root"
dpkg-deb -e "$deb" "$tmp/control"

echo "== control fields"
dpkg-deb -f "$deb" | tee "$tmp/fields"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == px407-setup ]] || fail "Package is not px407-setup"
[[ $(field Section) == electronics ]] || fail "Section is not electronics"
[[ $(field Priority) == optional ]] || fail "Priority is not optional"
[[ $(field Maintainer) == *'<'*@*'>' ]] || fail "Maintainer has no address"
[[ -z $(field Homepage) ]] || fail "the package names a homepage"
depends=$(field Depends)
# Found by dpkg-shlibdeps from the programs' own libraries.
for dep in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
  [[ $depends == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done

echo "== maintainer scripts"
if [[ $has_helper == 1 ]]; then
  for dep in adduser libcap2-bin; do
    [[ $depends == *"$dep"* ]] || fail "Depends lacks $dep, which the maintainer scripts call"
  done
  for script in postinst postrm; do
    file=$tmp/control/$script
    if [[ ! -x $file ]]; then
      fail "no executable $script"
      continue
    fi
    if shellcheck --shell=sh "$file"; then echo "shellcheck $script: clean"; else fail "shellcheck finds faults in $script"; fi
    head -1 "$file" | grep -qx '#!/bin/sh' || fail "$script does not start with #!/bin/sh"
    grep -qx 'set -e' "$file" || fail "$script does not set -e"
    # The path the scripts act on is the file the package ships.
    grep -qx "helper=/$helper" "$file" || fail "$script does not act on /$helper"
  done
  # A conffile, and every line of it commented out: the built-in filter
  # applies until an administrator names bases.
  grep -qxF "/$helper_conf" "$tmp/control/conffiles" 2>/dev/null || fail "/$helper_conf is not a conffile"
  grep -v -e '^#' -e '^$' "$tmp/root/$helper_conf" | grep . && fail "$helper_conf has a line not commented out"
  grep -qaF "/$helper_conf" "$tmp/root/$helper" || fail "the helper does not read /$helper_conf"
  # The program itself must look for the helper where the package puts it.
  grep -qaF "/$helper" "$tmp/root/usr/bin/px407-setup" ||
    fail "px407-setup does not name /$helper, where the package installs its port helper"
else
  for script in preinst postinst prerm postrm; do
    [[ -e $tmp/control/$script ]] && fail "a $script without a helper to set up"
  done
  echo "no port helper in this build: no maintainer scripts"
fi

echo "== menu entries and metadata"
for entry in "$tmp"/root/usr/share/applications/*.desktop; do
  # Hints too: a menu entry without a main category lands in "Other".
  if report=$(desktop-file-validate "$entry" 2>&1) && [[ -z $report ]]; then
    echo "desktop-file-validate ${entry##*/}: clean"
  else
    fail "desktop-file-validate on ${entry##*/}: $report"
  fi
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [[ -x $tmp/root/usr/bin/$program ]] || fail "${entry##*/} starts $program, which the package lacks"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -f $tmp/root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "${entry##*/} names the icon $icon, which the package lacks"
done
metainfo=$tmp/root/usr/share/metainfo/com.orvane.px407setup.metainfo.xml
if appstreamcli validate --no-net --explain "$metainfo" >"$tmp/appstream" 2>&1; then
  grep -q '^[EW]:' "$tmp/appstream" && fail "appstreamcli warns: $(cat "$tmp/appstream")"
  echo "appstreamcli validate --no-net: $(tail -1 "$tmp/appstream")"
else
  cat "$tmp/appstream"
  fail "appstreamcli rejects the metadata"
fi
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -n $launchable && -f $tmp/root/usr/share/applications/$launchable ]] ||
  fail "the metadata launches '$launchable', which the package lacks"

echo "== licence"
# One licence everywhere: the tree's LICENSE, the package's copyright file
# (Debian's short name) and the metadata (its SPDX name).
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
copyright=$tmp/root/usr/share/doc/px407-setup/copyright
debian_license=$(awk '/^Files: \*$/ { files = 1 } files && /^License:/ { print $2; exit }' "$copyright")
spdx_license=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")
echo "copyright: $debian_license; metadata: $spdx_license"
[[ $debian_license == GPL-3+ ]] || fail "the copyright file gives the program the licence '$debian_license'"
[[ $spdx_license == GPL-3.0-or-later ]] || fail "the metadata gives the program the licence '$spdx_license'"
grep -qxF ' On Debian systems, the complete text of the GNU General Public' "$copyright" ||
  fail "the copyright file does not point to the licence's text in /usr/share/common-licenses"
if [[ -f /usr/share/common-licenses/GPL-3 ]]; then
  cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"
fi

echo "== icons"
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'; }
for size in 48 256; do
  png=$tmp/root/usr/share/icons/hicolor/${size}x$size/apps/px407-setup.png
  [[ $(od -An -c -j1 -N3 "$png" | tr -d ' ') == PNG ]] || fail "${png##*/} at $size is not a PNG"
  got=$(png_size "$png")
  if [[ $got == "${size}x$size" ]]; then echo "icon ${size}x$size: $got"; else fail "the ${size}x$size icon is $got"; fi
done

echo "== manual pages"
for gz in "$tmp"/root/usr/share/man/man*/*.gz; do
  page=${gz##*/}
  section=${gz%/*}
  section=${section##*/man}
  gzip -t "$gz" || fail "$page is not gzip"
  zcat "$gz" | grep -q "^\.TH ${page%%.*} $section " -i || fail "$page has no title for section $section"
  if command -v man >/dev/null; then
    # The check lintian makes: groff's own warnings.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" 2>&1 >/dev/null)
    if [[ -z $warnings ]]; then echo "$page: no groff warnings"; else fail "groff warns on $page: $warnings"; fi
  fi
done

echo "== lintian"
if command -v lintian >/dev/null; then
  # The package has no warning today; a new one is a decision to make, not
  # to let slip by.
  lintian --fail-on error,warning --display-info "$deb" | tee "$tmp/lintian"
  [[ ${PIPESTATUS[0]} -eq 0 ]] || fail "lintian reports errors or warnings"
  echo "lintian: $(grep -c '^E:' "$tmp/lintian") errors, $(grep -c '^W:' "$tmp/lintian") warnings"
else
  echo "lintian is not installed: not run"
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures checks failed"
  exit 1
fi
echo "the package passed every check"
