# Sourced by run.sh and test.sh: installs what a fresh Debian 12 machine lacks to build and
# run Courtmark, or, when not root, prints the command that does.

COURTMARK_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qml6-module-qtquick-shapes qt6-multimedia-dev
  qml6-module-qtmultimedia qml6-module-qttest qt6-qpa-plugins libqt6svg6 libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libicu-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  xdg-utils fonts-dejavu-core fonts-noto-color-emoji python3 poppler-utils
  qt6-speech-dev qt6-speech-flite-plugin dbus-daemon libxml2-utils qt6-l10n-tools
  libmosquitto-dev qt6-httpserver-dev qt6-websockets-dev
  mosquitto mosquitto-clients chromium openssl xvfb xauth pulseaudio pulseaudio-utils
)

courtmark_missing_packages() {
  local missing=()
  for p in "${COURTMARK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

courtmark_ensure_packages() {
  local missing
  missing=$(courtmark_missing_packages)
  [ -z "$missing" ] && return 0
  local cmd="apt-get install -y --no-install-recommends $missing"
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    DEBIAN_FRONTEND=noninteractive apt-get update -q && DEBIAN_FRONTEND=noninteractive $cmd
  else
    echo "Courtmark needs packages this machine lacks. As root, run:"
    echo "  apt-get update && $cmd"
    exit 1
  fi
}
