# shellcheck shell=bash disable=SC2034
# What ./play and ./check share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${DREVAN_PRESET:-dev}
build_dir=$root/build/$preset

say() {
    echo "==> $*" >&2
}

die() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: make sure that what packages.txt names is installed"
        return
    fi

    local package missing=() as_root=()
    while read -r package; do
        # A package installed for two architectures prints its status twice.
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *?i\ * ]] || missing+=("$package")
    done < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build TARGET...
build() {
    say "Building ($preset)"
    (
        cd "$root" || exit
        cmake --preset "$preset" --log-level=WARNING >/dev/null
        cmake --build --preset "$preset" --target "$@" >&2
    )
}
