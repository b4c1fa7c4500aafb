# Shared by ./web and ./test: configures and builds the browser version (Release)
# in build/web; the site to serve is build/web/site.
ct_web_build() {
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DCT_WEB=ON >/dev/null || return 1
  ninja -C build/web "$@"
}
