# Installs whatever the build needs and this machine lacks. Sourced by ./run.

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        echo "Using sudo for: $*" >&2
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
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_art_packages() {
    cmp -s package-lock.json node_modules/.installed && return 0
    command -v npm >/dev/null || install_debian npm
    echo "Installing the art packages"
    npm ci --ignore-scripts --loglevel=error
    cp package-lock.json node_modules/.installed
}

install_missing() {
    local packages
    mapfile -t packages < <(grep -v '^#\|^$' scripts/packages.txt)
    install_debian "${packages[@]}"
    install_art_packages
}
