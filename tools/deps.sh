# Shared by ./run and ./test: installs the Debian packages the project needs.
# Usage: source tools/deps.sh; need_packages pkg...
need_packages() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "This system has no apt-get. Please install these packages (or their" >&2
        echo "equivalents) and run again: ${missing[*]}" >&2
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            echo "Missing packages: ${missing[*]}; run as root or install sudo." >&2
            exit 1
        }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" ||
        { "${sudo[@]}" apt-get update -q && "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; } ||
        { echo "Could not install: ${missing[*]}" >&2; exit 1; }
}

# libcups2-dev: the print service's answer to a job.
RUN_PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev libcups2-dev libfontconfig-dev fonts-liberation2 minisat)
# clingo for the check benchmark, Xvfb and xcb for the start-up one.
BENCH_PACKAGES=("${RUN_PACKAGES[@]}" gringo xvfb libxcb1-dev)
# xdg-mime reads the MIME database through File::MimeInfo (libfile-mimeinfo-perl);
# man-db renders the manual page and lintian checks the package.
# clang and libclang-rt-dev are the distribution's own clang and its
# libFuzzer, of one version together. cups-daemon and cups-client: the
# print session's private print service and its queue. at-spi2-core,
# python3-pyatspi and dbus-daemon: the accessibility session's buses and its
# reader.
TEST_PACKAGES=("${RUN_PACKAGES[@]}" xvfb libxcb1-dev xauth xdotool x11-utils poppler-utils desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl man-db lintian dpkg-dev clang libclang-rt-dev cups-daemon cups-client at-spi2-core python3-pyatspi dbus-daemon)
