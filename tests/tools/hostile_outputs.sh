#!/usr/bin/env bash
# quendle-levels against unlucky and hostile outputs: a full file system, a
# full standard output, links planted where a temporary file would go, pipes
# given as input and output onto its own input. Every failure must exit 1
# with a message and leave the old files as they were.
# Usage: hostile_outputs.sh TOOL PLAIN_LEVELS
set -uo pipefail
tool=$1
levels=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the tool; expects exit 1 and the message pattern on standard error.
expect_failure() {
    local pattern=$1; shift
    local err status
    err=$("$@" 2>&1 >/dev/null); status=$?
    [[ $status -eq 1 ]] || fail "exit $status, not 1: ${*: -3}"
    [[ $err == *$pattern* ]] || fail "no '$pattern' in: $err"
}

xsb_text=$'; Tiny\n#####\n#@$.#\n#####\n'

# Outputs on a nearly full file system: called with the folder to use.
full_disk_checks() {
    local dir=$1
    printf 'old packed file' >"$dir/out.dat"
    printf 'old picture' >"$dir/out.png"
    printf '%s' "$xsb_text" >"$dir/tiny.xsb"
    if [[ ${QUENDLE_FULL_DISK_LIMIT:-} ]]; then
        trap '' XFSZ  # a write past the limit then fails with EFBIG instead of ending the program
        ulimit -f 0
    else
        dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null  # fill what is left
    fi
    expect_failure "Cannot write '$dir/out.dat'" "$tool" pack "$levels" "$dir/out.dat"
    expect_failure "Cannot write '$dir/out.png'" "$tool" render "$levels" 1 "$dir/out.png"
    expect_failure "Cannot write '$dir/new.dat'" "$tool" pack "$levels" "$dir/new.dat"
    expect_failure "cannot write the output" sh -c "'$tool' import-xsb '$dir/tiny.xsb' >'$dir/imported.txt'"
    [[ $(cat "$dir/out.dat") == 'old packed file' ]] || fail "the packed file changed on a full disk"
    [[ $(cat "$dir/out.png") == 'old picture' ]] || fail "the picture changed on a full disk"
    [[ ! -e $dir/new.dat ]] || fail "a failed pack left a new file"
    local left
    left=$(find "$dir" -name '.quendle-tmp-*')
    [[ -z $left ]] || fail "temporary files left: $left"
}

if [[ ${QUENDLE_FULL_DISK_DIR:-} ]]; then
    full_disk_checks "$QUENDLE_FULL_DISK_DIR"
    exit $((failures > 0))
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small tmpfs in a mount namespace of our own where that is allowed;
# otherwise a file size limit makes every write fail the same way.
mkdir "$work/full"
if [[ -z ${QUENDLE_NO_NAMESPACE:-} ]] && unshare -rm true 2>/dev/null; then
    # shellcheck disable=SC2016 # expanded by the inner shell
    QUENDLE_FULL_DISK_DIR=$work/full unshare -rm sh -c \
        'mount -t tmpfs -o size=256k tmpfs "$QUENDLE_FULL_DISK_DIR" && exec "$0" "$@"' \
        bash "$0" "$tool" "$levels" || fail "full file system checks (tmpfs)"
    echo "full file system: a 256 kB tmpfs"
else
    QUENDLE_FULL_DISK_LIMIT=1 QUENDLE_FULL_DISK_DIR=$work/full bash "$0" "$tool" "$levels" ||
        fail "full file system checks (file size limit)"
    echo "full file system: a file size limit"
fi

# A full standard output.
"$tool" pack "$levels" "$work/packed.dat" || fail "pack"
for command in "count $levels" "unpack $work/packed.dat" "show $levels 1" "export-xsb $levels 1" \
    "play $levels 1 R" "verify $levels"; do
    # shellcheck disable=SC2086
    expect_failure "cannot write the output" sh -c "$tool $command >/dev/full"
done

# A link planted where the old fixed temporary name was, and one with the
# prefix of today's temporary files: neither is followed.
printf 'victim' >"$work/victim"
ln -s "$work/victim" "$work/out.dat.partial"
ln -s "$work/victim" "$work/.quendle-tmp-aaaaaaaaaaaa"
"$tool" pack "$levels" "$work/out.dat" || fail "pack beside planted links"
[[ $(cat "$work/victim") == victim ]] || fail "a planted link was written through"
"$tool" count "$work/out.dat" >/dev/null || fail "the packed file does not read back"

# Output onto its own input, directly and through a link.
cp "$levels" "$work/plain.txt"
ln -s "$work/plain.txt" "$work/alias.txt"
expect_failure "it is the input file" "$tool" pack "$work/plain.txt" "$work/plain.txt"
expect_failure "it is the input file" "$tool" pack "$work/plain.txt" "$work/alias.txt"
cmp -s "$levels" "$work/plain.txt" || fail "packing onto its own input changed it"

# A device as output is refused, not replaced.
expect_failure "not a regular file" "$tool" pack "$levels" /dev/null

# A pipe as input is refused at once instead of waiting for a writer.
mkfifo "$work/pipe.txt"
err=$(timeout 20 "$tool" count "$work/pipe.txt" 2>&1); status=$?
[[ $status -eq 1 && $err == *"not a regular file"* ]] || fail "a pipe as input: exit $status: $err"

[[ $failures -eq 0 ]] && echo "all checks passed"
exit $((failures > 0))
