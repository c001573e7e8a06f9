#!/usr/bin/env bash
# A try-out of the live score on this machine: a Mosquitto on loopback and the hall's board.
#   scripts/board.sh [HALL] [BOARD_PORT] [BROKER_PORT]     (defaults: "Main hall" 8080 1884)
# Then point the app's live score (or courtmark-script's `setting liveBroker`) at
# mqtt://127.0.0.1:BROKER_PORT with the same hall, and open http://127.0.0.1:BOARD_PORT/.
# Both listen on loopback only; Ctrl-C stops both.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
courtmark_ensure_packages

hall=${1:-Main hall}
board_port=${2:-8080}
broker_port=${3:-1884}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target courtmark-board courtmark-script

work=$(mktemp -d)
trap 'kill "${broker_pid:-}" "${board_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cat >"$work/mosquitto.conf" <<CONF
listener $broker_port 127.0.0.1
allow_anonymous true
persistence false
CONF
mosquitto -c "$work/mosquitto.conf" &
broker_pid=$!
sleep 0.5
build/tools/board/courtmark-board --broker "mqtt://127.0.0.1:$broker_port" --hall "$hall" \
  --listen "127.0.0.1:$board_port" &
board_pid=$!
echo "Broker: mqtt://127.0.0.1:$broker_port   Board: http://127.0.0.1:$board_port/   Hall: $hall"
wait "$board_pid"
