#!/usr/bin/env bash
# The lobby's bottom bar end to end against `vesk-devserver` in its own process, with the server's
# sample account on the device: the roster hub swaps the catcher's and the first baseman's
# positions and shows the new lineup, the mailbox receives its mails and shows the receipt box and
# the reloaded page (data/automation/hub.txt). The log holds the slots before and after and the
# receipt; the database, read read-only, holds the swap and the received mails.
set -uo pipefail
vesk="$1"
devserver="$2"
bundles="$3"
script="$4"
work="$5"
# The sample account's identifier (DevServer::SampleAccount::Identifier), on the sample whitelist.
uid="D49D351403CD4A85BD6209FC1E787CE7"
rm -rf "$work"
mkdir -p "$work/device"

fail() {
    echo "e2e: $*" >&2
    exit 1
}

query() {
    python3 - "$1" "$2" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
for row in db.execute(sys.argv[2]):
    print("|".join(str(v) for v in row))
PY
}

# The device already holds the account identifier the server seeds the sample club for.
cat >"$work/device/prefs.json" <<PREFS
{
	"DID": {
		"int": 106106
	},
	"UID": {
		"string": "$uid"
	},
	"isAuthorized": {
		"int": 1
	}
}
PREFS

server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; wait 2>/dev/null' EXIT
"$devserver" --data "$work/server" --content "$bundles" --sample-account "$uid" >"$work/server.out" 2>"$work/server.err" &
server=$!
for _ in $(seq 100); do
    grep -q '^base ' "$work/server.out" && break
    sleep 0.1
done
url="$(sed -n 's/^base //p' "$work/server.out")"
[ -n "$url" ] || fail "vesk-devserver printed no address"
db="$work/server/vesk-dev.sqlite"
for _ in $(seq 50); do
    [ -f "$db" ] && [ "$(query "$db" "SELECT COUNT(*) FROM clubs" 2>/dev/null)" = "1" ] && break
    sleep 0.1
done
# The sample's catcher (position 2) and first baseman (3) of roster 1, before the run.
catcher="$(query "$db" "SELECT card_id FROM lineups WHERE roster_no = 1 AND position = 2")"
first="$(query "$db" "SELECT card_id FROM lineups WHERE roster_no = 1 AND position = 3")"
[ -n "$catcher" ] && [ -n "$first" ] || fail "the sample roster has no catcher or first baseman"
[ "$(query "$db" "SELECT COUNT(*) FROM club_rosters")" = "2" ] || fail "the sample club holds other than two rosters"
waiting="$(query "$db" "SELECT COUNT(*) FROM mailbox WHERE received = 0")"
held="$(query "$db" "SELECT COUNT(*) FROM mailbox WHERE received = 1")"

if ! timeout 120 "$vesk" --server "$url" --persistent "$work/device" --script "$script" --log "$work/hub.log" \
    >"$work/hub.out" 2>"$work/hub.err"; then
    echo "e2e: the hub run failed:" >&2
    grep -E 'error|automation' "$work/hub.err" | tail -20 >&2
    exit 1
fi
log="$work/hub.log"
grep -q '^scene LobbyScene' "$log" || fail "the run never reached the lobby"
grep -l -- "$uid" "$log" "$work/hub.out" "$work/hub.err" 2>/dev/null && fail "a log holds the account identifier"
grep -q 'automation line' "$log" && fail "the script failed: $(grep 'automation line' "$log")"

# The slots: read twice each, before and after the swap; the players traded places.
reads() { sed -n "s/^  automation read PlayerManagementBoxUI(Clone)\/Roster\/Lineup\/Batters\/Starting\/$1 : //p" "$log"; }
name() { sed -n "${2}p" <<<"$1" | cut -d'|' -f1 | sed 's/ *$//'; }
c="$(reads C)"
fb="$(reads FB)"
[ "$(wc -l <<<"$c")" = "2" ] && [ "$(wc -l <<<"$fb")" = "2" ] || fail "the slots were not read before and after the swap"
[ -n "$(name "$c" 1)" ] && [ "$(name "$c" 1)" != "$(name "$c" 2)" ] || fail "the catcher's slot shows the same player: $c"
[ "$(name "$c" 2)" = "$(name "$fb" 1)" ] && [ "$(name "$fb" 2)" = "$(name "$c" 1)" ] ||
    fail "the hub does not show the two batters swapped: C '$c', 1B '$fb'"
grep -q '^    result A_LINEUP_SWAP_POSITION : OK' "$log" || fail "the swap was not answered OK"

# The receipt box over the reloaded page.
grep -q '^    result A_MAIL_RECV : OK' "$log" || fail "the receive was not answered OK"
grep -q '^  open ItemReceiveBoxUI(Clone)' "$log" || fail "no receipt box"
grep -q '^  automation read ItemReceiveBoxUI(Clone) : .' "$log" || fail "the receipt box shows nothing"
[ "$(sed -n '/> R_MAIL_RECV/,$p' "$log" | grep -c '^  < A_MAIL_LIST')" -ge 1 ] || fail "the page was not reloaded after the receive"
pages="$(sed -n 's/^  automation read MailBoxUI(Clone)\/Frame : //p' "$log")"
[ "$(grep -c . <<<"$pages")" = "2" ] || fail "the mailbox page was not read before and after the receive"
# A page of rows reads as more than the box's own texts (its notice and two buttons).
[ "$(sed -n 2p <<<"$pages" | tr '|' '\n' | wc -l)" -gt 3 ] || fail "the reloaded page shows no mails: $(sed -n 2p <<<"$pages")"

# The database: the swap and the received mails are stored.
[ "$(query "$db" "SELECT position FROM lineups WHERE roster_no = 1 AND card_id = $catcher")" = "3" ] ||
    fail "the former catcher is not stored at first base"
[ "$(query "$db" "SELECT position FROM lineups WHERE roster_no = 1 AND card_id = $first")" = "2" ] ||
    fail "the former first baseman is not stored at catcher"
received="$(($(query "$db" "SELECT COUNT(*) FROM mailbox WHERE received = 1") - held))"
# Receive-all takes at most five at a time.
[ "$received" -ge 1 ] && [ "$received" -le 5 ] || fail "$received mails stored as received (of $waiting waiting)"
[ "$(query "$db" "PRAGMA integrity_check")" = "ok" ] || fail "the database is damaged"
echo "e2e: hub swapped the catcher and the first baseman; the mailbox received $received mails and reloaded"
