# Shared by ./play and ./test: installs the Debian packages the game needs
# (only those missing) and configures and builds one build directory.

CT_PACKAGES="g++ cmake ninja-build pkg-config python3 python3-pil
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev fonts-unifont
  mono-mcs mono-runtime sox clang clang-tidy libclang-rt-14-dev locales tiled
  dpkg-dev file lintian appstream desktop-file-utils man-db
  emscripten chromium libstb-dev nodejs npm"

ct_install_packages() {
  local missing=""
  for p in $CT_PACKAGES; do
    # A machine whose Node.js came with its own npm (not Debian's) keeps it:
    # Debian's npm cannot sit beside it.
    if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
    if [ "$p" = nodejs ] && command -v node >/dev/null 2>&1; then continue; fi
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

# ct_build DIR BUILD_TYPE [extra cmake options...]
ct_build() {
  local dir="$1" type="$2"
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  ninja -C "$dir"
}
