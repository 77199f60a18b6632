# Sourced by scripts/run and scripts/test: installs the Debian packages the
# build needs, only those not installed yet, with one apt-get update.
spectrelle_packages=(
  build-essential cmake ninja-build
  qt6-base-dev libbenchmark-dev
  xvfb xauth x11-xserver-utils xdotool fonts-dejavu-core
  clang-14 libclang-rt-14-dev
)

spectrelle_ensure_packages() {
  local missing=()
  local p
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "Not a Debian system: install a C++20 compiler, CMake 3.25, Ninja, Qt 6 (Core, Gui, Widgets, Test) and Google Benchmark yourself." >&2
    return 0
  fi
  for p in "${spectrelle_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get -o DPkg::Lock::Timeout=300 install -y ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  apt-get update && $cmd" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get -o DPkg::Lock::Timeout=300 update -qq
  # shellcheck disable=SC2086
  $cmd
}
