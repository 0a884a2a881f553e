#!/usr/bin/env bash
# Runs a test program and ends as it ended. Before it looks for leaks, LeakSanitizer stops every thread of the program
# with a tracer of its own, and on a busy machine that tracer now and then crashes ("Tracer caught signal"), which says
# nothing of the program or its leaks. Only then is the program run again, at most twice more; a leak found, or any
# other failure, is the answer at once.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for attempt in 1 2 3; do
    "$@" 2>"$log"
    status=$?
    cat "$log" >&2
    if [ "$status" -eq 0 ] || ! grep -q "Tracer caught signal" "$log" ||
        ! grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
        exit "$status"
    fi
    echo "run_test.sh: the leak check's tracer crashed, not the test; running it again ($attempt of 2)" >&2
done
exit "$status"
