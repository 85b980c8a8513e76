# Shared by ./play and ./check, which source it from the project's root.

# Installs the packages of scripts/packages.txt that this machine lacks.
install_packages() {
    local missing sudo=()
    mapfile -t missing < <(comm -23 \
        <(grep -v '^\(#\|$\)' scripts/packages.txt | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq </dev/null >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}

# build PRESET [TARGET]: configures the preset the first time, then brings it up to date.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --target "${2:-all}" >&2
}
