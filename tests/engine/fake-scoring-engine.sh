#!/bin/sh
# A UCI engine that scores positions by a table, for the tests of the
# annotations. $FAKE_SCORES names a file of lines "BOARD SIDE|SCORE|MOVE":
# the first two fields of a position's FEN, the score as UCI writes it
# ("cp 30", "mate 1") and the best move in coordinates, or none. A position
# not in the table scores "cp 20" and has no move. Each "go" is answered at once.
while IFS= read -r line; do
    case "$line" in
        uci) printf 'id name Scoring fake\nuciok\n' ;;
        isready) printf 'readyok\n' ;;
        "position fen "*)
            set -- ${line#position fen }
            key="$1 $2" ;;
        go*)
            entry=$(grep -F -m1 "$key|" "$FAKE_SCORES")
            score=$(printf '%s' "$entry" | cut -d'|' -f2)
            move=$(printf '%s' "$entry" | cut -d'|' -f3)
            if [ -n "$move" ]; then
                printf 'info depth 8 score %s pv %s\nbestmove %s\n' "$score" "$move" "$move"
            else
                printf 'info depth 8 score %s\nbestmove 0000\n' "${score:-cp 20}"
            fi ;;
        quit) exit 0 ;;
    esac
done
