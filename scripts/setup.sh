# Shared by ./play and ./test: installs what is missing, and builds. Sourced from the project's folder.

# wanted_packages [MODE]
wanted_packages() {
    sed -e 's/#.*//' -e "s/ ${1:-}\$//" -e '/^\s*$/d' -e '/ /d' scripts/packages.txt
}

missing_packages() {
    local installed package
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(wanted_packages "$@"); do
        # npm often comes with a Node.js from elsewhere, which Debian's own would conflict with.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        grep -qxF "$package" <<<"$installed" || echo "$package"
    done
}

# install_packages [MODE]
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -e build/build.ninja ] && return
        echo "This system has no apt. Velor needs what these Debian packages hold:" >&2
        wanted_packages "$@" | sed 's/^/  /' >&2
        return
    fi
    local missing as_root=()
    missing=$(missing_packages "$@" | xargs)
    [ -z "$missing" ] && return
    echo "Installing: $missing"
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "Install them as root with apt-get, then run this again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [ -e "$folder/build.ninja" ] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}
