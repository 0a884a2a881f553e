# `./run fuzz`: each fuzz target under libFuzzer for a while, up to $jobs at once. Sourced by ./run.
#
# New inputs that widen coverage gather in build/fuzz/corpus/<target>; the committed corpus in
# tests/fuzz/corpus/<target> is only read. An input that finds a fault lands in build/fuzz/findings/<target>/:
# mend the reader, then commit the input to the committed corpus, where `./run test` replays it.
# tests/fuzz/dict/<target>.dict, where there is one, lists the words of the format for the mutations.

fuzz_targets() {
    local source
    for source in tests/fuzz/corpus/*/; do basename "$source"; done
}

# fuzz_one TARGET SECONDS: prints one line of figures.
fuzz_one() {
    local target=$1 seconds=$2
    local work=build/fuzz/corpus/$target findings=build/fuzz/findings/$target log=build/fuzz/logs/$target.log
    mkdir -p "$work" "$findings" "$(dirname "$log")"
    local status=0 dictionary=()
    [ ! -f "tests/fuzz/dict/$target.dict" ] || dictionary=(-dict="tests/fuzz/dict/$target.dict")
    build/fuzz/bin/fuzz-"$target" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$target" \
        >"$log" 2>&1 || status=$?
    local runs coverage
    # A fault in the committed corpus stops the run before libFuzzer prints any figures.
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    coverage=$(grep -ao 'cov: [0-9]*' "$log" | tail -1 || true)
    if [ "$status" -eq 0 ]; then
        printf '%-16s %5ss  %10s runs  %-10s  clean\n' "$target" "$seconds" "${runs:-?}" "$coverage"
    else
        printf '%-16s %5ss  %10s runs  %-10s  FAULT, see %s and %s\n' "$target" "$seconds" "${runs:-?}" \
            "$coverage" "$log" "$findings"
    fi
    return "$status"
}

# run_fuzz [SECONDS] [TARGET...]
run_fuzz() {
    local seconds=300
    if [[ $# -gt 0 && $1 =~ ^[0-9]+$ ]]; then
        seconds=$1
        shift
    fi
    local targets=("$@")
    [ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(fuzz_targets)
    build fuzz fuzz
    echo "Fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
    local target failed=0 running=0
    for target in "${targets[@]}"; do
        if [ ! -x "build/fuzz/bin/fuzz-$target" ]; then
            echo "No fuzz target $target; there are: $(fuzz_targets | tr '\n' ' ')" >&2
            return 2
        fi
    done
    for target in "${targets[@]}"; do
        if [ "$running" -ge "$jobs" ]; then
            wait -n || failed=1
            running=$((running - 1))
        fi
        fuzz_one "$target" "$seconds" &
        running=$((running + 1))
    done
    while [ "$running" -gt 0 ]; do
        wait -n || failed=1
        running=$((running - 1))
    done
    return "$failed"
}
