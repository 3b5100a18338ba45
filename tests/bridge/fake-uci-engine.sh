#!/bin/sh
# A stand-in for GNU Chess in UCI mode, for the tests that must see exactly
# what the bridge sends or make the engine fail on purpose. It appends every
# line it gets to $FAKE_ENGINE_LOG, after a first line telling its arguments
# and LC_ALL. $FAKE_ENGINE_ON_START=exit makes it stop at once; on "go" it
# answers $FAKE_ENGINE_ON_GO verbatim (default "bestmove e2e4 ponder e7e5"),
# or with ON_GO=exit stops, with ON_GO=hang stops reading and answering, or
# with ON_GO=endless-line writes bytes without a line end until stopped, or
# with ON_GO=until-stop thinks on, whatever its move time, until "stop", or
# with ON_GO=deaf-after-a-line gives one scored line, then neither answers
# nor reads.
# $FAKE_ENGINE_CRASHES names a file holding a number: while it is above zero,
# each "go" lowers it and aborts the engine mid-search as GNU Chess does; the
# file outlives the engine, so a restarted one carries on the count.
# With $FAKE_ENGINE_CHECK_FD=N it logs whether it got descriptor N open.
# $FAKE_ENGINE_OPTIONS holds the "option name ..." lines it offers before "uciok".
log=${FAKE_ENGINE_LOG:-/dev/null}
printf 'args=%s LC_ALL=%s\n' "$*" "$LC_ALL" >> "$log"
if [ -n "$FAKE_ENGINE_CHECK_FD" ]; then
    if [ -e "/proc/$$/fd/$FAKE_ENGINE_CHECK_FD" ]; then state=open; else state=closed; fi
    printf 'fd %s %s\n' "$FAKE_ENGINE_CHECK_FD" "$state" >> "$log"
fi
[ "$FAKE_ENGINE_ON_START" = exit ] && exit 3
while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    case "$line" in
        uci)
            printf 'id name Fake engine\n'
            [ -n "$FAKE_ENGINE_OPTIONS" ] && printf '%s\n' "$FAKE_ENGINE_OPTIONS"
            printf 'uciok\n' ;;
        isready) printf 'readyok\n' ;;
        go*)
            crashes=$(cat "${FAKE_ENGINE_CRASHES:-/dev/null}" 2>/dev/null)
            if [ "${crashes:-0}" -gt 0 ]; then
                echo $((crashes - 1)) > "$FAKE_ENGINE_CRASHES"
                printf 'info depth 1\n'
                kill -ABRT $$
            fi
            case "${FAKE_ENGINE_ON_GO:-bestmove e2e4 ponder e7e5}" in
                exit) exit 3 ;;
                hang) exec sleep 600 ;;
                endless-line) exec tr -d '\n' < /dev/zero ;;
                until-stop) printf 'info depth 1\n'; searching=1 ;;
                deaf-after-a-line) printf 'info depth 5 score cp 20 pv d2d4 d7d5\n'; exec sleep 600 ;;
                *) printf 'info depth 1\n%s\n' "${FAKE_ENGINE_ON_GO:-bestmove e2e4 ponder e7e5}" ;;
            esac ;;
        stop) [ -n "$searching" ] && printf 'bestmove e2e4\n'; searching= ;;
        quit) exit 0 ;;
    esac
done
