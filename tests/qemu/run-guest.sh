#!/usr/bin/env bash
# The port privileges on a real kernel: the build's port helper, the privilege
# suite and the program's no-card path, run inside a small Linux guest under
# QEMU, where ioperm works as on the machine with the card (the kernels of
# build machines and containers refuse it even to root).
#
# It builds an initramfs from what the build produced (the helper, a careless
# stand-in helper, the suites, their libraries found with ldd, Qt's offscreen
# platform plugin, a font, setcap and busybox-static as the shell), boots
# Debian's cloud kernel on it (KVM when /dev/kvm is usable, else software
# emulation), and reads the guest's verdict from its console:
# - test_ports_privilegedstart and test_ports_nocard pass with no check
#   skipped, with the real helper;
# - they fail with stand-ins that keep their capabilities or serve every
#   base (the negative control: the checks can fail).
# The kernel package is fetched with apt-get download into a cache folder
# (PX_QEMU_CACHE, else ~/.cache/px407/qemu), never installed.
#
# usage: run-guest.sh BUILD_FOLDER
# Exits 77 (skipped) with one line when it cannot run here.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd)
skip() {
  echo "skipped: $*"
  exit 77
}

[[ $(id -u) -eq 0 ]] || skip "the guest's initramfs holds files owned by root: run as root"
for tool in qemu-system-x86_64 busybox cpio dpkg-deb apt-get apt-cache ldd strip setcap; do
  command -v "$tool" >/dev/null ||
    skip "$tool is not installed (scripts/install-deps.sh installs qemu-system-x86, busybox-static, libcap2-bin)"
done
busybox=$(command -v busybox)
ldd "$busybox" >/dev/null 2>&1 && skip "$busybox is not statically linked (install busybox-static)"

helper=$build/src/app/px407-ports
careless=("$build/tests/px407-helper-keeps-capabilities" "$build/tests/px407-helper-serves-every-base")
suites=("$build/tests/test_ports_privilegedstart" "$build/tests/test_ports_nocard")
for file in "$helper" "${careless[@]}" "${suites[@]}"; do
  [[ -x $file ]] || { echo "FAIL: $file is not built"; exit 1; }
done

# The kernel: the versioned package the cloud metapackage points at.
cache=${PX_QEMU_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/px407/qemu}
mkdir -p "$cache"
kernel_package() { apt-cache depends linux-image-cloud-amd64 2>/dev/null | awk '/Depends: linux-image-[0-9]/ { print $2; exit }'; }
package=$(kernel_package)
if [[ -z $package ]]; then
  apt-get update -qq >/dev/null 2>&1
  package=$(kernel_package)
fi
[[ -n $package ]] || skip "apt knows no linux-image-cloud-amd64 (no Debian package lists here)"
kernel=$(ls "$cache/$package"/boot/vmlinuz-* 2>/dev/null | head -1)
if [[ -z $kernel ]]; then
  rm -rf "${cache:?}/$package" "$cache"/download
  mkdir -p "$cache/download"
  (cd "$cache/download" && apt-get download -q "$package" >/dev/null 2>&1) ||
    skip "apt-get download $package failed (no network to the Debian archive?)"
  dpkg-deb -x "$cache"/download/*.deb "$cache/$package" || skip "the package $package does not unpack"
  rm -rf "$cache/download"
  kernel=$(ls "$cache/$package"/boot/vmlinuz-* 2>/dev/null | head -1)
  [[ -n $kernel ]] || skip "the package $package holds no kernel"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
root=$tmp/root
mkdir -p "$root"/{bin,px,etc,proc,sys,dev,tmp}

# Programs without their debugging information, and every library they load.
place() {  # place FILE [DEST]: FILE at DEST (its own path by default) with its libraries
  local file=$1 dest=${2:-$1}
  mkdir -p "$root/$(dirname "$dest")"
  cp -L "$file" "$root/$dest"
  strip --strip-debug "$root/$dest" 2>/dev/null
  ldd "$file" 2>/dev/null | awk '/=> \// { print $3 } /^\t\/.* \(0x/ { print $1 }' | while read -r lib; do
    [[ -e $root$lib ]] && continue
    mkdir -p "$root/$(dirname "$lib")"
    cp -L "$lib" "$root$lib"
  done
}
place "$helper" /px/px407-ports
for file in "${careless[@]}"; do place "$file" "/px/${file##*/}"; done
for suite in "${suites[@]}"; do place "$suite" "/px/${suite##*/}"; done
place "$(command -v setcap)" /bin/setcap
qtplugins=$(find /usr/lib -path '*qt6/plugins/platforms/libqoffscreen.so' 2>/dev/null | head -1)
[[ -n $qtplugins ]] || skip "Qt's offscreen platform plugin is not installed"
place "$qtplugins"
font=$(fc-match -f '%{file}' sans 2>/dev/null)
[[ -f $font ]] && place "$font"
[[ -d /etc/fonts ]] && cp -r /etc/fonts "$root/etc/"
cp "$busybox" "$root/bin/busybox"
printf 'root:x:0:0:root:/root:/bin/sh\nnobody:x:65534:65534:nobody:/nonexistent:/bin/sh\n' >"$root/etc/passwd"
printf 'root:x:0:\nnogroup:x:65534:\n' >"$root/etc/group"

# The guest's only program: runs the suites, prints its verdict, powers off.
cat >"$root/init" <<'GUEST'
#!/bin/busybox sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /tmp
export PATH=/bin HOME=/tmp TMPDIR=/tmp QT_QPA_PLATFORM=offscreen
failed=""
# run NAME HELPER SUITE: the suite's output on the console and in /tmp/NAME.
run() {
  PX_TEST_PORT_HELPER=$2 timeout 60 "/px/$3" -o "/tmp/$1,txt" -o -,txt >/dev/null 2>/tmp/$1.err
  code=$?
  cat "/tmp/$1"
  echo "== $1: exit $code"
  return $code
}
for suite in test_ports_privilegedstart test_ports_nocard; do
  if ! run "$suite" /px/px407-ports "$suite"; then
    failed="$failed $suite"
    cat "/tmp/$suite.err"
  elif grep -q '^SKIP' "/tmp/$suite"; then
    failed="$failed $suite(skipped)"
  elif ! grep -q '^Totals: [1-9][0-9]* passed, 0 failed, 0 skipped' "/tmp/$suite"; then
    failed="$failed $suite(no totals)"
  fi
done
# The negative control: against each careless stand-in a check must fail
# (the suite, the stand-in, the check that must catch it).
while read -r suite careless check; do
  name=$suite-with-$careless
  if run "$name" "/px/px407-helper-$careless" "$suite"; then
    failed="$failed $name(passed)"
  elif ! grep -q "^FAIL!  : [A-Za-z]*::$check" "/tmp/$name"; then
    failed="$failed $name(not caught by $check)"
  fi
done <<CONTROLS
test_ports_privilegedstart keeps-capabilities helperWithTheFileCapability
test_ports_privilegedstart serves-every-base helperWithTheFileCapability
test_ports_nocard serves-every-base theHelperSaysOnceWhichBaseItRefused
CONTROLS
if [ -z "$failed" ]; then echo "PX407-GUEST: PASS"; else echo "PX407-GUEST: FAIL$failed"; fi
poweroff -f
GUEST
chmod 755 "$root/init"
(cd "$root" && find . | cpio -o -H newc --quiet) >"$tmp/initrd" || { echo "FAIL: no initramfs"; exit 1; }

# KVM only on the processor's own virtualization (kvm_intel, kvm_amd): a
# /dev/kvm of another kind (kvm_pvm in some cloud machines) boots no stock
# kernel, and neither does one KVM cannot open (then QEMU goes on to tcg).
accel=(-accel tcg)
if [[ -r /dev/kvm && -w /dev/kvm && (-d /sys/module/kvm_intel || -d /sys/module/kvm_amd) ]]; then
  accel=(-accel kvm -accel tcg)
fi
echo "kernel: $kernel; initramfs: $(du -h "$tmp/initrd" | cut -f1); accelerator: ${accel[*]}"
timeout 85 qemu-system-x86_64 "${accel[@]}" -M pc -smp 1 -m 512 -nographic -no-reboot -nic none \
  -kernel "$kernel" -initrd "$tmp/initrd" -append "console=ttyS0 rdinit=/init panic=-1 quiet" \
  </dev/null 2>&1 | tr -d '\r' | tee "$tmp/console"
verdict=$(grep -a '^PX407-GUEST: ' "$tmp/console" | tail -1)
case $verdict in
  "PX407-GUEST: PASS") echo "the guest passed every check" ;;
  "") echo "FAIL: the guest gave no verdict (it did not boot, or the run timed out)"; exit 1 ;;
  *) echo "FAIL: ${verdict#PX407-GUEST: }"; exit 1 ;;
esac
