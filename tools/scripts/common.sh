# Shared by ./run, ./test, ./bench and tools/bake-media. Source it from the project's root.

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi

    local wanted installed missing
    wanted=$(awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($1, 2, length($1) - 2) " "); next }
        on && /^[a-z]/' packages.txt | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        echo "That takes root, so apt-get runs through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [NAME=VALUE]...: sets up a build folder, unless it already has those options.
configure() {
    local folder=$1 option stale=false
    shift
    [[ -f $folder/build.ninja ]] || stale=true
    for option in "$@"; do
        grep -qs "^${option%%=*}:[A-Z]*=${option#*=}$" "$folder/CMakeCache.txt" || stale=true
    done
    if $stale; then
        cmake -S . -B "$folder" -G Ninja --log-level=WARNING "${@/#/-D}"
    fi
}

# build FOLDER [TARGET]...
build() {
    local folder=$1
    shift
    cmake --build "$folder" ${1:+--target "$@"}
}
