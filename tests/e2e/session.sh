#!/usr/bin/env bash
# The client's whole session end to end against the local server, on fresh folders.
#  1. Two runs of the default session with the in-process server and a fixed seed: the screens in
#     order, the first run downloads and creates a club, the second downloads nothing and logs in to
#     the same club, both print the same box score; the database afterwards holds one account keyed
#     by the digest, its club, cards and rosters, a game-end report per run naming stage 1001, which
#     the second run replays: stage 1001 cleared and no other, its reward once (the second run is
#     told it is claimed), and every substitution of both matches. Every error line of both runs is
#     one docs/session-errors.md lists, and their stdout leaves the per-pitch reports to the log.
#  2. The kill: `vesk-devserver` as its own process, `vesk --server URL` killed with SIGKILL in the
#     middle of its match; the database holds the turn reports up to the kill, no game end, the
#     stage not cleared, and is sound; the next run logs in to the lobby and clears the stage.
#  3. The server killed during the stage-reward claim (its SIGKILL test faults), then restarted:
#     killed before the claim commits, nothing is stored and the next run claims it once; killed
#     after the commit and before the answer, the claim is stored and the next run finds it
#     claimed, the item held once.
#  4. A bundle damaged on the server: the download ends in the login's error box, the client exits
#     by its script, not by a crash; once the server has the bundle again the next run recovers.
#  5. An answer cut short on the road (the campaign's): the exception box with the reader's text,
#     no crash; the next run opens the campaign.
#  6. The server stopped in the middle of a match: the match plays to its box score, the stage
#     page says its result was not recorded, and the server holds the turns up to its end, no game
#     end and the stage not cleared.
# The database is read read-only, never through the client.
set -uo pipefail
vesk="$1"
devserver="$2"
bundles="$3"
work="$4"
session="$(dirname "$0")/../../data/automation/session.txt"
listed_errors="$(dirname "$0")/listed-errors.sh"
session_errors="$(dirname "$0")/../../docs/session-errors.md"
# The seed whose first stage the new club wins (it plays that stage at home).
seed=3
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "e2e: $*" >&2
    exit 1
}

# A query of a database, read-only.
query() {
    local db="$1" sql="$2"
    if command -v sqlite3 >/dev/null; then
        sqlite3 -readonly "$db" "$sql"
    else
        python3 - "$db" "$sql" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for row in db.execute(sys.argv[2]):
    print("|".join(str(v) for v in row))
PY
    fi
}

# The screens a log entered, in order, one a line.
scenes() { sed -n 's/^scene //p' "$1" | tr '\n' ' ' | sed 's/ $//'; }

box_score() { sed -n '/match end, box score:/,/end of the box score/p' "$1"; }

# The account identifier the device keeps; it must never be in a log or the database.
identifier() { grep -A1 '"UID"' "$1/prefs.json" | sed -n 's/.*"string": *"\([^"]*\)".*/\1/p'; }

run() {
    local name="$1"
    shift
    if ! "$vesk" --seed "$seed" --log "$work/$name.log" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "e2e: run $name failed:" >&2
        grep -E 'error|automation' "$work/$name.err" | tail -20 >&2
        exit 1
    fi
}

# --- 1. Two sessions on one device, the server in-process.
device="$work/device"
run first --persistent "$device"
run second --persistent "$device"
[ "$(scenes "$work/first.log")" = "LoginScene TeamCreateScene LobbyScene CampaignScene GamePlayScene CampaignScene LobbyScene" ] ||
    fail "the first run's screens: $(scenes "$work/first.log")"
[ "$(scenes "$work/second.log")" = "LoginScene LobbyScene CampaignScene GamePlayScene CampaignScene LobbyScene" ] ||
    fail "the second run's screens: $(scenes "$work/second.log")"
grep -q '^  patch: downloaded 9 bundles' "$work/first.log" || fail "the first run downloaded no bundles"
grep -q '^  patch: nothing to download' "$work/second.log" || fail "the second run downloaded again"
grep -q '^  patch: downloaded' "$work/second.log" && fail "the second run downloaded again"
for name in first second; do
    for line in '  login CONNECT' '  > R_ACCOUNT_LOGIN' '  < A_ACCOUNT_LOGIN' '  bulk load 4' '  tables: ' \
        "  match start, seed $seed" '  game end: ' '  > R_CAMPAIGN_STAGE' '  < A_CAMPAIGN_STAGE'; do
        grep -qF -- "$line" "$work/$name.log" || fail "the $name run's log has no '$line'"
    done
    # The session log goes to stdout as well, without the reports sent at every pitch.
    box_score "$work/$name.out" | grep -q 'Totals' || fail "the $name run printed no box score"
    grep -q '> N_INGAME_TURNEND' "$work/$name.log" || fail "the $name run's log has no turn reports"
    grep -q 'N_INGAME_TURNEND' "$work/$name.out" && fail "the $name run printed the per-pitch reports on stdout"
    bash "$listed_errors" "$session_errors" "$work/$name.err" || fail "the $name run logged errors a normal session does not"
done
box_score "$work/first.log" >"$work/first.box"
box_score "$work/second.log" >"$work/second.box"
[ -s "$work/first.box" ] || fail "no box score in the log"
diff -u "$work/first.box" "$work/second.box" >&2 || fail "the two runs of seed $seed printed other box scores"
# The reward: claimed by the first run, found claimed by the second.
grep -q '^    result A_CAMPAIGN_STAGE_REWARD : OK' "$work/first.log" || fail "the first run claimed no stage reward"
grep -q 'R_CAMPAIGN_STAGE_REWARD' "$work/second.log" && fail "the second run claimed the reward again"
grep -q '^  toast: ' "$work/second.log" || fail "the second run was not told the reward is claimed"

uid="$(identifier "$device")"
[ -n "$uid" ] || fail "the device keeps no account identifier"
grep -l -- "$uid" "$work"/*.log "$work"/*.out "$work"/*.err 2>/dev/null && fail "a log holds the account identifier"
db="$device/devserver/vesk-dev.sqlite"
[ "$(query "$db" "SELECT COUNT(*) FROM accounts")" = "1" ] || fail "the database holds other than one account"
key="$(query "$db" "SELECT account_key FROM accounts")"
[[ "$key" =~ ^[0-9a-f]{64}$ ]] || fail "the account is not keyed by a digest: $key"
[ "$key" != "$uid" ] || fail "the account is keyed by its identifier"
[ "$(query "$db" "SELECT COUNT(*) FROM accounts WHERE account_key LIKE '%$uid%'")" = "0" ] || fail "the identifier is stored"
[ "$(query "$db" "SELECT COUNT(*) FROM clubs")" = "1" ] || fail "the database holds other than one club"
[ "$(query "$db" "SELECT COUNT(*) FROM club_cards")" -ge 26 ] || fail "the club's cards are missing"
[ "$(query "$db" "SELECT COUNT(*) FROM club_rosters")" -ge 1 ] || fail "the club's rosters are missing"
[ "$(query "$db" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 1")" = "2" ] || fail "not one game-end report per run"
[ "$(query "$db" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 1 AND stage_id = 1001")" = "2" ] ||
    fail "the game ends do not name the stage played: $(query "$db" "SELECT stage_id FROM campaign_reports WHERE kind = 1")"
[ "$(query "$db" "SELECT cleared, reward_taken FROM campaign WHERE stage_id = 1001")" = "1|1" ] ||
    fail "stage 1001 is not cleared with its reward taken"
# The second run replayed the cleared stage: that stage is credited, not the next one unplayed.
[ "$(query "$db" "SELECT COUNT(*) FROM campaign WHERE cleared <> 0")" = "1" ] ||
    fail "replaying stage 1001 cleared another: $(query "$db" "SELECT stage_id FROM campaign WHERE cleared <> 0")"
changes="$(cat "$work/first.log" "$work/second.log" | grep -c '> N_INGAME_PLAYER_CHANGE')"
[ "$changes" -ge 2 ] || fail "the matches reported $changes substitutions"
[ "$(query "$db" "SELECT COUNT(*) FROM campaign_changes")" -ge "$changes" ] || fail "the substitutions reported are not stored"
[ "$(query "$db" "SELECT count FROM items WHERE item_id = 401")" = "1" ] || fail "the stage's reward is not held once"
echo "e2e: two sessions: same club, downloaded and rewarded once, the same box score"

# --- 2. The kill in the middle of a match, the server in its own process.
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null' EXIT
# Starts vesk-devserver on its folders and sets `url` to its configuration address.
start_server() {
    local name="$1"
    shift
    "$devserver" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    server=$!
    for _ in $(seq 100); do
        grep -q '^base ' "$work/$name.out" && break
        sleep 0.1
    done
    url="$(sed -n 's/^base //p' "$work/$name.out")"
    [ -n "$url" ] || fail "vesk-devserver printed no address"
}
stop_server() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=""
}
server_data="$work/server"
start_server server --data "$server_data" --content "$bundles"
killed="$work/killed"
"$vesk" --seed "$seed" --server "$url" --persistent "$killed" --quiet --log "$work/kill.log" 2>"$work/kill.err" &
client=$!
for _ in $(seq 600); do
    n="$(grep -c "> N_INGAME_TURNEND" "$work/kill.log" 2>/dev/null)"
    [ "${n:-0}" -ge 20 ] && break
    kill -0 "$client" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$client" 2>/dev/null || fail "the client ended before the kill"
wait "$client" 2>/dev/null
grep -q 'end of the box score' "$work/kill.log" && fail "the match ended before the kill"
sent="$(grep -c '> N_INGAME_TURNEND' "$work/kill.log")"
sdb="$server_data/vesk-dev.sqlite"
# The server may still be storing what reached it: let it settle.
sleep 1
turns="$(query "$sdb" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 0")"
[ "$turns" -ge 1 ] && [ "$turns" -le "$sent" ] || fail "$turns turn reports stored of $sent sent before the kill"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 1")" = "0" ] || fail "a game end was stored for the killed match"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign WHERE cleared <> 0")" = "0" ] || fail "the killed match cleared its stage"
[ "$(query "$sdb" "SELECT COUNT(*) FROM clubs")" = "1" ] || fail "the club made before the kill is gone"
[ "$(query "$sdb" "PRAGMA integrity_check")" = "ok" ] || fail "the database is damaged after the kill"
# The run after the kill plays the stage again; its server dies when the reward is claimed (3.).
stop_server
start_server before-commit --data "$server_data" --content "$bundles" --fault-kill-before-commit R_CAMPAIGN_STAGE_REWARD
sed '/^press StageIconTemplate(Clone)\/rewardObj\/rewardItem/q' "$session" >"$work/claim.txt"
grep -q 'rewardItem' "$work/claim.txt" || fail "the default session presses no stage reward"
printf 'wait-log ##Network disconnected\nquit\n' >>"$work/claim.txt"
run again --server "$url" --persistent "$killed" --script "$work/claim.txt"
[ "$(scenes "$work/again.log")" = "LoginScene LobbyScene CampaignScene GamePlayScene CampaignScene" ] ||
    fail "the run after the kill: $(scenes "$work/again.log")"
[ "$(query "$sdb" "SELECT cleared FROM campaign WHERE stage_id = 1001")" = "1" ] || fail "playing again did not clear the stage"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 1")" = "1" ] || fail "not one game end after playing again"
[ "$(query "$sdb" "PRAGMA integrity_check")" = "ok" ] || fail "the database is damaged"
echo "e2e: killed mid-match: turn reports kept, no game end, stage open; the next run logged in and cleared it"

# --- 3. The server killed during the reward claim, and restarted.
# The claim went out and no answer came back; the server died of the named fault.
claim_unanswered() {
    local name="$1" moment="$2"
    local server_log="$work/$moment-commit.err"
    grep -q '^  > R_CAMPAIGN_STAGE_REWARD' "$work/$name.log" || fail "the $name run claimed no reward"
    grep -q '^  < A_CAMPAIGN_STAGE_REWARD' "$work/$name.log" && fail "the $name run had an answer from a server killed $moment"
    wait "$server" 2>/dev/null
    local code=$?
    server=""
    [ "$code" = 137 ] || fail "the server killed $moment ended with $code, not by SIGKILL"
    grep -q "fault: killed $moment the commit of R_CAMPAIGN_STAGE_REWARD" "$server_log" ||
        fail "the server was not killed $moment the commit"
    [ "$(query "$sdb" "PRAGMA integrity_check")" = "ok" ] || fail "the database is damaged after the kill $moment the commit"
}
reward_stored() { query "$sdb" "SELECT reward_taken, (SELECT COUNT(*) FROM items WHERE item_id = 401), (SELECT COALESCE(SUM(count), 0) FROM items WHERE item_id = 401) FROM campaign WHERE stage_id = 1001"; }
# To the first chapter's stage page, its reward pressed, and back to the lobby.
cat >"$work/reward.txt" <<'SCRIPT'
timeout 60
press LobbySceneUI(Clone)/btn_Campaign
press ChapterItemTemplate(Clone)
wait-path CampaignStageSceneUI(Clone)
press StageIconTemplate(Clone)/rewardObj/rewardItem
wait 1
press-if ItemReceiveBoxUI(Clone)/Frame/btn_OK 1
press CampaignStageSceneUI(Clone)/btn_Back
press CampaignChapterSceneUI(Clone)/btn_Back
wait-path LobbySceneUI(Clone)
quit
SCRIPT
sed '/rewardItem/q' "$work/reward.txt" >"$work/reward-killed.txt"
printf 'wait-log ##Network disconnected\nquit\n' >>"$work/reward-killed.txt"
claim_unanswered again before
[ "$(reward_stored)" = "0|0|0" ] || fail "a claim killed before its commit was stored: $(reward_stored)"
# Restarted, it is claimed again: this time the server dies once the claim has committed.
start_server after-commit --data "$server_data" --content "$bundles" --fault-kill-after-commit R_CAMPAIGN_STAGE_REWARD
run reclaim --server "$url" --persistent "$killed" --script "$work/reward-killed.txt"
claim_unanswered reclaim after
[ "$(reward_stored)" = "1|1|1" ] || fail "a claim committed before the kill is not stored once: $(reward_stored)"
# Restarted without faults: the stage's answer lists the reward taken, nothing is claimed again.
start_server restarted --data "$server_data" --content "$bundles"
run claimed --server "$url" --persistent "$killed" --script "$work/reward.txt"
grep -q 'R_CAMPAIGN_STAGE_REWARD' "$work/claimed.log" && fail "the run after the committed claim claimed it again"
grep -q '^  toast: ' "$work/claimed.log" || fail "the run after the committed claim was not told it is claimed"
grep -q '^scene LobbyScene' "$work/claimed.log" || fail "the run after the committed claim did not go back to the lobby"
[ "$(reward_stored)" = "1|1|1" ] || fail "the reward is not held once: $(reward_stored)"
echo "e2e: killed during the reward claim: before the commit nothing stored and claimed again; after it stored and found claimed, held once"

# --- 4. A bundle damaged on the server.
stop_server
content="$work/content"
cp -r "$bundles" "$content"
bundle="$(ls "$content"/bundles/* | head -1)"
cp "$bundle" "$work/bundle.good"
printf 'damaged' | dd of="$bundle" bs=1 seek=16 conv=notrunc 2>/dev/null
cat >"$work/damaged.txt" <<'SCRIPT'
timeout 30
press-if MessageBoxUI(Clone)/Frame/btnOK 10
wait-log [state:PATCH_DOWNLOAD]
quit
SCRIPT
cat >"$work/lobby.txt" <<'SCRIPT'
timeout 60
press-if MessageBoxUI(Clone)/Frame/btnOK 10
press-if goGameStart/btnGameStart 5
press-if TeamCreateSceneUI(Clone)/btnTeamCreate 5
wait-path LobbySceneUI(Clone)
quit
SCRIPT
start_server damaged-server --data "$work/server-damaged" --content "$content"
fresh="$work/fresh"
"$vesk" --server "$url" --persistent "$fresh" --script "$work/damaged.txt" --log "$work/damaged.log" \
    >"$work/damaged.out" 2>"$work/damaged.err"
code=$?
[ "$code" -lt 128 ] || fail "the client died of signal $((code - 128)) on a damaged bundle"
grep -q '^  message box: \[state:PATCH_DOWNLOAD\]' "$work/damaged.log" || fail "a damaged bundle showed no error box"
grep -q '^scene LobbyScene' "$work/damaged.log" && fail "the client went on past a damaged bundle"
stop_server
cp "$work/bundle.good" "$bundle"
start_server repaired-server --data "$work/server-damaged" --content "$content"
run repaired --server "$url" --persistent "$fresh" --script "$work/lobby.txt"
grep -q '^  patch: downloaded' "$work/repaired.log" || fail "the run after the repair downloaded nothing"
grep -q '^scene LobbyScene' "$work/repaired.log" || fail "the run after the repair never reached the lobby"
echo "e2e: a damaged bundle ended in the error box; once repaired the next run reached the lobby"

# --- 5. An answer cut short on the road: the campaign's, on the device of 4.
stop_server
start_server cut-server --data "$work/server-damaged" --content "$content" --fault-cut-answer A_CAMPAIGN
cat >"$work/cut.txt" <<'SCRIPT'
timeout 30
press LobbySceneUI(Clone)/btn_Campaign
wait-log [UI] message box :
press MessageBoxUI(Clone)/Frame/btnOK
quit
SCRIPT
"$vesk" --server "$url" --persistent "$fresh" --script "$work/cut.txt" --log "$work/cut.log" >"$work/cut.out" 2>"$work/cut.err"
code=$?
[ "$code" -lt 128 ] || fail "the client died of signal $((code - 128)) on an answer cut short"
[ "$code" = 0 ] || fail "the client did not follow its script past an answer cut short (exit $code)"
grep -q '^  < A_CAMPAIGN$' "$work/cut.log" || fail "the cut answer never came"
grep -q '^  message box: Exception Message : Unable to read beyond the end of the stream' "$work/cut.log" ||
    fail "an answer cut short showed no exception box with the reader's text"
grep -q '^  error: System.IO.EndOfStreamException' "$work/cut.log" || fail "an answer cut short logged no error"
stop_server
start_server uncut-server --data "$work/server-damaged" --content "$content"
cat >"$work/campaign.txt" <<'SCRIPT'
timeout 60
press LobbySceneUI(Clone)/btn_Campaign
press ChapterItemTemplate(Clone)
wait-path CampaignStageSceneUI(Clone)
press CampaignStageSceneUI(Clone)/btn_Back
press CampaignChapterSceneUI(Clone)/btn_Back
wait-path LobbySceneUI(Clone)
quit
SCRIPT
run uncut --server "$url" --persistent "$fresh" --script "$work/campaign.txt"
grep -q 'message box: Exception' "$work/uncut.log" && fail "the run after the cut answer showed the exception box again"
grep -q '^  sub-scene CampaignScene Stage' "$work/uncut.log" || fail "the run after the cut answer did not open the chapter"
[ "$(scenes "$work/uncut.log")" = "LoginScene LobbyScene CampaignScene LobbyScene" ] ||
    fail "the run after the cut answer: $(scenes "$work/uncut.log")"
echo "e2e: an answer cut short ended in the exception box with its text; the next run opened the campaign"

# --- 6. The server stopped in the middle of a match.
stop_server
start_server stopped-server --data "$work/server-stopped" --content "$bundles"
sed '/^wait-path CampaignStageSceneUI(Clone)$/q' "$session" >"$work/stopped.txt"
printf 'press MessageBoxUI(Clone)/Frame/btnOK\nquit\n' >>"$work/stopped.txt"
"$vesk" --seed "$seed" --server "$url" --persistent "$work/stopped" --script "$work/stopped.txt" --log "$work/stopped.log" \
    >"$work/stopped.out" 2>"$work/stopped.err" &
client=$!
for _ in $(seq 600); do
    n="$(grep -c "> N_INGAME_TURNEND" "$work/stopped.log" 2>/dev/null)"
    [ "${n:-0}" -ge 20 ] && break
    kill -0 "$client" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$server" 2>/dev/null || fail "the server ended before it was stopped"
wait "$server" 2>/dev/null
server=""
wait "$client"
code=$?
[ "$code" = 0 ] || fail "the client did not follow its script past the stopped server (exit $code)"
grep -q 'end of the box score' "$work/stopped.log" || fail "the match did not play to its box score"
text="$(awk -F, '$1 == "1061042" { print $3 }' "$(dirname "$0")/../../data/bundles/tbl/String.csv")"
grep -qF -- "  message box: ${text%%，*}" "$work/stopped.log" || fail "the stage page did not say the result was not recorded"
sdb="$work/server-stopped/vesk-dev.sqlite"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 0")" -ge 1 ] || fail "no turn report stored before the stop"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign_reports WHERE kind = 1")" = "0" ] || fail "a game end was stored after the stop"
[ "$(query "$sdb" "SELECT COUNT(*) FROM campaign WHERE cleared <> 0")" = "0" ] || fail "the stage was cleared after the stop"
echo "e2e: the server stopped mid-match: the match played to its box score and the stage page said its result was not recorded"
