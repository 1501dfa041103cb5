# Shared by ./play and ./check. Expects the project's root as the working folder.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

install_missing_packages() {
    local missing=() package as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep 'ok installed' >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "That takes administrator rights, and there is no sudo here. As root, run:" >&2
            echo "    apt-get install ${missing[*]}" >&2
            exit 1
        fi
        echo "That takes administrator rights, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER TARGET...
build() {
    local preset=$1 folder=$2
    shift 2
    if [ ! -f "$folder/build.ninja" ]; then
        say "Configuring"
        cmake --preset "$preset"
    fi
    say "Building"
    cmake --build "$folder" --target "$@"
}
