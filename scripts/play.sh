# Plays the game against the local back end. Sourced by ./run.

random_token() {
    od -An -v -N32 -tx1 /dev/urandom | tr -d ' \n'
}

# make_settings FILE: tokens of this user's own, and the back end's default address.
make_settings() (
    local address=http://127.0.0.1:47615/
    umask 077
    mkdir -p "$(dirname "$1")"
    cat >"$1.new" <<JSON
{
  "ApiAuthToken": "$(random_token)",
  "RankBoardAuthToken": "$(random_token)",
  "VersionBootstrapURL": "${address}s2-version-{0}.json",
  "DefaultBlockAPI": "$address"
}
JSON
    mv "$1.new" "$1"
)

# start_back_end SETTINGS_FILE: returns once it is ready. The kernel stops it when this process ends, however it ends.
start_back_end() {
    local state=${XDG_DATA_HOME:-$HOME/.local/share}/pelgrove-server
    read -r _ < <(
        trap '' INT # Ctrl-C is for the game, which may still have something to tell the back end.
        exec setpriv --pdeathsig TERM "$bin/pelgrove-server" --state "$state" --settings "$1"
    )
}

# play GAME_OPTION...
play() {
    build release
    local settings='' previous='' option
    for option in "$@"; do
        case $option in
            -h | --help) exec "$bin/pelgrove" --help ;;
            --settings=*) settings=${option#*=} ;;
        esac
        [ "$previous" != --settings ] || settings=$option
        previous=$option
    done
    if [ -z "$settings" ]; then
        settings=${XDG_CONFIG_HOME:-$HOME/.config}/pelgrove/settings.json
        [ -f "$settings" ] || make_settings "$settings"
        set -- --settings "$settings" "$@"
    fi
    start_back_end "$settings" || exit 1
    exec "$bin/pelgrove" "$@"
}
