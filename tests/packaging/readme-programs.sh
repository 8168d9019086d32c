#!/usr/bin/env bash
# Every program that the README tells a user to start from build-release/
# is one that scripts/run.sh, the first command, builds there.
set -u
root=${1:?source tree}
built=$(sed -n 's/^cmake --build build-release .*--target //p' "$root/scripts/run.sh")
[[ -n "$built" ]] || { echo "scripts/run.sh names no targets it builds"; exit 1; }
status=0
for program in $(grep -o 'build-release/src/app/[a-z0-9-]*' "$root/README.md" | sort -u); do
  name=${program##*/}
  if [[ " $built " == *" $name "* ]]; then
    echo "$program: built by scripts/run.sh"
  else
    echo "$program: named in the README, not built by scripts/run.sh"; status=1
  fi
done
exit $status
