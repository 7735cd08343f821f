#!/usr/bin/env bash
# Runs every benchmark once, each in a process of its own (they load tables and scenes into
# process-wide singletons), so CI sees that each still builds its fixture and finishes.
set -uo pipefail
bench="$1"
failed=0
while IFS= read -r name; do
    [ -n "$name" ] || continue
    if ! "$bench" --benchmark_filter="^${name}\$" --benchmark_min_time=0.001 >/dev/null 2>"${TMPDIR:-/tmp}/bench-once.err"; then
        echo "benchmark failed: $name" >&2
        tail -5 "${TMPDIR:-/tmp}/bench-once.err" >&2
        failed=1
    fi
done < <("$bench" --benchmark_list_tests)
exit $failed
