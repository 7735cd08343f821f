#!/usr/bin/env bash
# Runs the client's default session twice on one fresh device folder: each plays the first
# campaign stage and comes back to the lobby; the first run downloads the bundles and creates a
# club, the second downloads nothing and logs in to the same club.
set -uo pipefail
vesk="$1"
device="$2"
rm -rf "$device"
mkdir -p "$device"
for run in 1 2; do
    if ! "$vesk" --persistent "$device" --log-level info >"$device/run$run.out" 2>"$device/run$run.err"; then
        echo "run $run failed:" >&2
        grep -E '\[error\]|automation' "$device/run$run.err" | tail -20 >&2
        exit 1
    fi
    grep -q 'GamePlayScene exit' "$device/run$run.err" || { echo "run $run never played its stage" >&2; exit 1; }
    [ "$(grep -c 'LobbyScene enter' "$device/run$run.err")" -ge 2 ] || { echo "run $run never came back to the lobby" >&2; exit 1; }
done
grep -q 'Download Remote Path' "$device/run1.err" || { echo "the first run downloaded nothing" >&2; exit 1; }
if grep -q 'Download Remote Path' "$device/run2.err"; then echo "the second run downloaded again" >&2; exit 1; fi
grep -q 'TeamCreateScene enter' "$device/run1.err" || { echo "the first run created no club" >&2; exit 1; }
if grep -q 'TeamCreateScene enter' "$device/run2.err"; then echo "the second run created another club" >&2; exit 1; fi
# The server cleared the stage from the match's game-end report.
db="$device/devserver/vesk-dev.sqlite"
if command -v sqlite3 >/dev/null; then
    cleared=$(sqlite3 -readonly "$db" "SELECT COUNT(*) FROM campaign WHERE stage_id = 1001")
    [ "$cleared" = "1" ] || { echo "the server holds no clear of stage 1001" >&2; exit 1; }
fi
echo "two sessions: each played stage 1001; downloaded and created once, then logged in to the same club"
