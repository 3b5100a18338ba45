#!/bin/sh
# A stand-in xboard engine. It appends every line it gets to
# $FAKE_ENGINE_LOG and answers "protover" as $FAKE_XBOARD_HANDSHAKE says:
#   done      (default) its features, then "done=1"
#   nodone    its features without "done"
#   silent    nothing at all, reading on
#   slow      "done=0", then after $FAKE_XBOARD_DELAY seconds (default 1) "done=1"
#   garbage   lines that are no features, forever
#   dies      exits at once
#   xiangqi   a xiangqi engine's features
# $FAKE_XBOARD_OPTIONS holds 'feature option="..."' lines it sends before "done=1".
# On "go" it answers $FAKE_XBOARD_ON_GO (default "move e7e5"), where "\n"
# ends a line; with ON_GO=until-stop it thinks on until "?" (move now).
log=${FAKE_ENGINE_LOG:-/dev/null}
while IFS= read -r line; do
    printf '%s\n' "$line" >> "$log"
    case "$line" in
        protover*)
            case "${FAKE_XBOARD_HANDSHAKE:-done}" in
                done) printf 'feature myname="Fake xboard" usermove=1 setboard=1 san=1\n'
                      [ -n "$FAKE_XBOARD_OPTIONS" ] && printf '%s\n' "$FAKE_XBOARD_OPTIONS"
                      printf 'feature done=1\n' ;;
                nodone) printf 'feature myname="Forgetful xboard" usermove=0\n' ;;
                silent) ;;
                slow) printf 'feature done=0\n'; sleep "${FAKE_XBOARD_DELAY:-1}"
                      printf 'feature myname="Slow xboard" done=1\n' ;;
                garbage) while :; do printf 'Illegal move: protover nonsense\n'; done ;;
                dies) exit 4 ;;
                xiangqi) printf 'feature myname="Fake xiangqi" variants="xiangqi" done=1\n' ;;
            esac ;;
        go) if [ "$FAKE_XBOARD_ON_GO" = until-stop ]; then searching=1
            else printf '%b\n' "${FAKE_XBOARD_ON_GO:-move e7e5}"; fi ;;
        \?) [ -n "$searching" ] && printf 'move e7e5\n'; searching= ;;
        quit) exit 0 ;;
    esac
done
