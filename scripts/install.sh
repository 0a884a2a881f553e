# Installs whatever the build needs and this machine lacks. Sourced by ./run.

# quietly LOG COMMAND...: runs a command with its output in LOG, shown only when the command fails.
quietly() {
    local log=$1
    shift
    mkdir -p "$(dirname "$log")"
    if ! "$@" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "Failed: $* (the whole output is in $log)" >&2
        return 1
    fi
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# install_debian PACKAGE...
install_debian() {
    local installed package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\n'"installed $package"$'\n'* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${#missing[@]} Debian packages and what they need (the first time some 820, for several minutes)"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Using sudo for apt-get" >&2
        sudo -v # Asks for the password here, before the output goes to the log.
    fi
    quietly build/install-debian.log as_root apt-get update -q
    quietly build/install-debian.log as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_art_packages() {
    cmp -s package-lock.json node_modules/.installed && return 0
    command -v npm >/dev/null || install_debian npm
    echo "Installing the art packages"
    quietly build/install-npm.log npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed
}

install_missing() {
    local packages
    mapfile -t packages < <(grep -v '^#\|^$' scripts/packages.txt)
    install_debian "${packages[@]}"
    install_art_packages
}
