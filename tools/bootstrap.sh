#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: the Debian packages, then a configured build.
# Usage: tools/bootstrap.sh BUILD_DIR [cmake options...]   (TESK_JOBS caps the parallel jobs)
# Without options, build/ and build-asan/ get the configuration ./test.sh gives them, so that
# ./run.sh and ./test.sh share one build instead of each rebuilding it their own way.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libasound2-dev libx11-dev
  libcairo2-dev libpixman-1-dev libpango1.0-dev fonts-vlgothic
  libcurl4-openssl-dev openssl libssl-dev
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build_dir=$1
shift
if [ $# -eq 0 ]; then
  case "$(basename "$build_dir")" in
    build) set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESK_WERROR=ON ;;
    build-asan) set -- -DCMAKE_BUILD_TYPE=Debug -DTESK_WERROR=ON -DTESK_SANITIZE=ON ;;
  esac
fi
cmake -S "$(dirname "$0")/.." -B "$build_dir" -G Ninja "$@" > "$build_dir.configure.log" 2>&1 \
  || { cat "$build_dir.configure.log"; exit 1; }
cmake --build "$build_dir" --parallel "${TESK_JOBS:-$(nproc)}"
