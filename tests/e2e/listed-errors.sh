#!/usr/bin/env bash
# The error census of a normal session: every "[error] " line of the given stderr files must be
# one that the document lists (a table row whose first cell is the line in backticks, "{0}",
# "{1}", ... standing for any text). Prints each line the document does not list and fails.
#   listed-errors.sh docs/session-errors.md first.err [second.err ...]
set -uo pipefail
doc="$1"
shift
[ -r "$doc" ] || { echo "listed-errors: cannot read $doc" >&2; exit 2; }

# The listed lines, one a line, from the rows "| `line` | situation |".
listed="$(sed -n 's/^| `\([^`]*\)` |.*/\1/p' "$doc")"
[ -n "$listed" ] || { echo "listed-errors: $doc lists no lines" >&2; exit 2; }

status=0
for err in "$@"; do
    # Each listed line becomes an anchored pattern: its text taken literally, a placeholder any text.
    unlisted="$(sed -n 's/^\[error\] //p' "$err" | awk -v listed="$listed" '
        function literal(text,    out, i, c) {
            out = ""
            for (i = 1; i <= length(text); i++) {
                c = substr(text, i, 1)
                out = out (index("\\^$.[]|()*+?{}/", c) ? "\\" c : c)
            }
            return out
        }
        BEGIN {
            n = split(listed, lines, "\n")
            for (i = 1; i <= n; i++) {
                re = "^"
                rest = lines[i]
                while (match(rest, /\{[0-9]+\}/)) {
                    re = re literal(substr(rest, 1, RSTART - 1)) ".*"
                    rest = substr(rest, RSTART + RLENGTH)
                }
                pattern[i] = re literal(rest) "$"
            }
        }
        {
            for (i = 1; i <= n; i++) if ($0 ~ pattern[i]) next
            print
        }')"
    if [ -n "$unlisted" ]; then
        echo "listed-errors: $err has error lines that $doc does not list:" >&2
        printf '%s\n' "$unlisted" | sort | uniq -c | sed 's/^/  /' >&2
        status=1
    fi
done
exit "$status"
