#!/usr/bin/env bash
# Runs one part of the Java host's test under the JVM's JNI checks, so that ctest can run the
# parts side by side: "walk" (the full host), "without-sendScreen" (an analytics class that
# lacks sendScreen) or "load" (the walk, then JAVA_HOST_LOAD_ROUNDS rounds of about 23 calls
# across each). It fails on any failed check, any JNI warning, a missing log line, or anything
# the run leaves in its temporary folder.
# Usage: run_java_host.sh PART JAVA CLASSES VARIANT_CLASSES LIBRARY ASSETS TRACKING_ID SANTA_SALON
set -uo pipefail
if [ $# -ne 8 ]; then
  echo "usage: $0 walk|without-sendScreen|load JAVA CLASSES VARIANT_CLASSES LIBRARY ASSETS TRACKING_ID SANTA_SALON" >&2
  exit 2
fi
part=$1; shift
java=$1 classes=$2 variant=$3 library=$4 assets=$5 tracking=$6 santa=$7
driver=org.santasalon.host.HostDriver
out=$(mktemp -d)
# A crash report of the JVM is shown before its folder goes.
trap 'cat "$out"/hs_err_pid*.log 2>/dev/null; rm -rf "$out"' EXIT
# The driver's writable folder and any crash report of the JVM land in $out too, so that
# nothing outlives the run even when the JVM dies; no performance data folder in /tmp.
jvm_options=(-Djava.io.tmpdir="$out" -XX:-UsePerfData -XX:ErrorFile="$out/hs_err_pid%p.log")
status=0

fail() { echo "java host: $*"; status=1; }

# The walk taps pictures by their size, so it needs the art pack, not placeholders.
[ -d "$assets" ] || "$santa" assets make "$assets" >/dev/null || fail "cannot make $assets"

run() {
  local name=$1 classpath=$2; shift 2
  "$java" -Xcheck:jni "${jvm_options[@]}" -cp "$classpath" "$driver" "$library" "$assets" "$tracking" "$@" \
    >"$out/$name" 2>&1
  local rc=$?
  echo "=== $name (exit $rc)"; cat "$out/$name"
  [ $rc -eq 0 ] || fail "$name: the driver exited with $rc"
  if grep -q -e 'WARNING in native method:' -e 'WARNING: JNI local refs:' "$out/$name"; then
    fail "$name: the JVM's JNI checks warned"
  fi
  # The driver's writable folder goes before it exits; a crash report would stay.
  local left
  left=$(ls -A "$out" | grep -vxF "$name")
  [ -z "$left" ] || fail "$name: left in the temporary folder: $left"
}

expect_line() {
  grep -qF -- "$2" "$out/$1" || fail "$1: no log line '$2'"
}

refuse_line() {
  ! grep -qF -- "$2" "$out/$1" || fail "$1: unexpected log line '$2'"
}

case "$part" in
  walk)
    run full "$classes"
    expect_line full "threw java.lang.IllegalStateException: back key refused by the host"
    expect_line full "AdColony Video Compelte"
    expect_line full "Sharing Done"
    expect_line full "Open Web View......"
    expect_line full "Back Key Click"
    refuse_line full "Failed to find static method"
    # The host reports an available ad twice: a box each time.
    [ "$(grep -cF 'AdColony ad Available' "$out/full")" -eq 2 ] || fail "full: not two ad message boxes"
    ;;
  without-sendScreen)
    # The variant's analytics class comes first, so it hides the full host's one.
    run without_sendScreen "$variant:$classes" --lacks-sendScreen
    expect_line without_sendScreen "GoogleAnalyticsJni: Failed to find static method of sendScreen"
    refuse_line without_sendScreen "Failed to find static method of setTrackerWithTrackingId"
    ;;
  load)
    # About 23,000 calls across in the tests; 4,400 rounds make more than 100,000.
    rounds=${JAVA_HOST_LOAD_ROUNDS:-1000}
    run load "$classes" --load "$rounds"
    expect_line load "load: $rounds rounds,"
    ;;
  *)
    echo "$0: no part '$part'" >&2; exit 2 ;;
esac

exit $status
