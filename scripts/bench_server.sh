#!/usr/bin/env bash
# Measures the local back end against its targets: ready within 100 ms, and under 30 MB of resident memory.
#
#   scripts/bench_server.sh [RUNS]      after `./run build`
#
# "Ready" runs from starting the program to the first answer that it gives: its first line of output, and then the
# configuration document fetched by curl (whose own start is counted too). Each start gets a fresh state folder, so it
# also makes the database. "Memory" is the peak resident set (VmHWM) after a busy spell: eight downloads at a time of
# every baked file, a hundred new players who each log in, buy, finish and score, and a hundred large event batches.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

runs=${1:-21}
server=build/release/bin/pelgrove-server
[ -x "$server" ] || { echo "no $server; run ./run build first" >&2; exit 1; }
work=$(mktemp -d)
pid=''
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

token=$(od -An -v -N32 -tx1 /dev/urandom | tr -d ' \n')
mkfifo "$work/address"
printf '{"ApiAuthToken": "%s", "RankBoardAuthToken": "%s"}\n' "$token" "$token" >"$work/settings.json"

now_us() { echo $(($(date +%s%N) / 1000)); }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# start STATE: starts the server on a free port and sets pid and base.
start() {
    "$server" --state "$1" --settings "$work/settings.json" --port 0 >"$work/address" &
    pid=$!
    read -r base <"$work/address"
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=''
}

post() { curl -sf -H "X-AUTH: $token" "$base$1" "${@:2}"; }

busy_spell() {
    (cd build/content && find . -type f ! -name catalog.json -printf '%P\n') |
        xargs -P 8 -I{} curl -sf -o /dev/null "$base{}"
    local player
    for _ in $(seq 100); do
        player=$(post v2/user/login -d playerId=_ | sed 's/.*"playerId":"\([0-9a-f]*\)".*/\1/')
        post v1/photo/buy -d "playerId=$player" -d packId=1 >/dev/null
        post v1/photo/mark_done -d "playerId=$player" -d key=1-1 >/dev/null
        post v1/upload_rank_board_score -d game_mode=classic -d "id=$player" -d score=$RANDOM -d name=Ada \
            -d avatar=3 >/dev/null
    done
    head -c 100000 /dev/urandom | base64 -w0 >"$work/batch"
    for _ in $(seq 100); do
        curl -sf -o /dev/null -H 'Content-Type: application/octet-stream' --data-binary @"$work/batch" "${base}log_event"
    done
}

ready=() listening=()
for run in $(seq "$runs"); do
    began=$(now_us)
    start "$work/state-$run"
    listening+=($(($(now_us) - began)))
    curl -sf -o /dev/null "${base}s2-version-googleplay.json"
    ready+=($(($(now_us) - began)))
    stop
done

peak=()
for run in $(seq 5); do
    start "$work/busy-$run"
    busy_spell
    peak+=($(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status"))
    stop
done

echo "ready: median $(printf '%s\n' "${ready[@]}" | median) us over $runs starts (target 100000 us)"
echo "  all: ${ready[*]}"
echo "  of which up to its first line: median $(printf '%s\n' "${listening[@]}" | median) us"
echo "peak resident memory: median $(printf '%s\n' "${peak[@]}" | median) kB over 5 busy spells (target 30720 kB)"
echo "  all: ${peak[*]}"
