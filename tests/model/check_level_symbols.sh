#!/bin/sh
# check_level_symbols.sh NM ID OBJECT [ID OBJECT ...]
#
# Fails when the object of a kernel level defines a weak symbol: that is how
# an inline function of a header (or a template's instance) is emitted, and
# the linker keeps one copy of it for the whole program, which may be the
# copy compiled for a wider level than the processor runs. Each object must
# also define its level's entry points, FusedStep<ID> and Quotients<ID>, as
# ordinary symbols.
set -u
nm=$1
shift
status=0
while [ $# -ge 2 ]; do
  id=$1
  object=$2
  shift 2
  if ! symbols=$("$nm" -P --defined-only "$object"); then
    echo "$object: $nm cannot read it"
    status=1
    continue
  fi
  # V v W w: weak objects and functions; u: GNU unique (an inline's static).
  # Data that is the same bytes whatever the level is let pass: the
  # exception tables' pointer to the personality routine, and the type_info
  # of function types that clang's sanitizer emits for checking calls.
  weak=$(printf '%s\n' "$symbols" | awk '$2 ~ /^[VvWwu]$/ && $1 != "DW.ref.__gxx_personality_v0" &&
    $1 !~ /^_ZT[IS]/ { print $1 }')
  if [ -n "$weak" ]; then
    echo "level $id ($object) defines functions or data the linker may share with other objects:"
    if command -v c++filt >/dev/null; then
      printf '%s\n' "$weak" | c++filt | sed 's/^/  /'
    else
      printf '%s\n' "$weak" | sed 's/^/  /'
    fi
    status=1
  fi
  for entry in FusedStep Quotients; do
    if ! printf '%s\n' "$symbols" | awk -v name="${entry}${id}E" \
      '$2 == "T" && index($1, name) > 0 { found = 1 } END { exit !found }'; then
      echo "level $id ($object) does not define ${entry}${id}"
      status=1
    fi
  done
done
[ $# -eq 0 ] || { echo "usage: $0 NM ID OBJECT [ID OBJECT ...]"; exit 2; }
[ $status -eq 0 ] && echo "every level object defines its entry points and nothing shared"
exit $status
