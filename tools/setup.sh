# What ./run, ./check and .ci/run share. Sourced, with `root` set to the top of the checkout.

missing_packages() {
  local installed package
  installed=$'\n'$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')$'\n'
  for package in $(sed 's/#.*//' "$root/tools/packages.txt"); do
    # Node.js from elsewhere brings its own npm, and Debian's would conflict with it.
    if [[ $package == npm ]] && command -v npm >/dev/null; then continue; fi
    [[ $installed == *$'\n'"installed $package"$'\n'* ]] || echo "$package"
  done
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: assuming that the equivalents of tools/packages.txt are installed." >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install these packages as root." >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
  # They were made from the library headers as those were before.
  rm -rf "${XDG_CACHE_HOME:-$HOME/.cache}/ruridid/precompiled"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
  ninja -C "$root/build/$preset" "$@"
}
