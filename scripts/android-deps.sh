#!/usr/bin/env bash
# Builds the libraries the core needs that Android's NDK does not offer to apps, ICU (uc),
# SQLite, and for the live score the MQTT client libmosquitto with the OpenSSL it speaks TLS
# through, as static libraries for one Android ABI, into PREFIX.
#   scripts/android-deps.sh PREFIX [ABI] [MIN_SDK]     (ABI default arm64-v8a, MIN_SDK 23)
# Needs ANDROID_NDK_ROOT, a C/C++ compiler for the build machine, curl, tar, unzip, make, perl
# and cmake.
set -euo pipefail
prefix=$(realpath -m "${1:?usage: android-deps.sh PREFIX [ABI] [MIN_SDK]}")
abi=${2:-arm64-v8a}
sdk=${3:-23}
: "${ANDROID_NDK_ROOT:?set ANDROID_NDK_ROOT to the NDK}"

case "$abi" in
  arm64-v8a) triple=aarch64-linux-android ;;
  armeabi-v7a) triple=armv7a-linux-androideabi ;;
  x86_64) triple=x86_64-linux-android ;;
  x86) triple=i686-linux-android ;;
  *) echo "unknown ABI $abi" >&2; exit 2 ;;
esac
toolchain=$ANDROID_NDK_ROOT/toolchains/llvm/prebuilt/linux-x86_64/bin
cc=$toolchain/$triple$sdk-clang
cxx=$toolchain/$triple$sdk-clang++
ar=$toolchain/llvm-ar

icu_version=74.2
sqlite_year=2024
sqlite_version=3450100
openssl_version=3.0.13
mosquitto_version=2.0.18

work=$prefix/.work
mkdir -p "$work" "$prefix/include" "$prefix/lib"
cd "$work"

# SQLite: the amalgamation, one file.
if [ ! -f "$prefix/lib/libsqlite3.a" ]; then
  curl -fsSLO "https://www.sqlite.org/$sqlite_year/sqlite-amalgamation-$sqlite_version.zip"
  unzip -qo "sqlite-amalgamation-$sqlite_version.zip"
  "$cc" -O2 -fPIC -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "sqlite-amalgamation-$sqlite_version/sqlite3.c" -o sqlite3.o
  "$ar" rcs "$prefix/lib/libsqlite3.a" sqlite3.o
  cp "sqlite-amalgamation-$sqlite_version/sqlite3.h" "$prefix/include/"
fi

# ICU: a build for the build machine first (a cross build runs its tools), then the phone's,
# with the data compiled in.
if [ ! -f "$prefix/lib/libicuuc.a" ]; then
  tag=release-${icu_version//./-}
  curl -fsSLO "https://github.com/unicode-org/icu/releases/download/$tag/icu4c-${icu_version//./_}-src.tgz"
  tar xzf "icu4c-${icu_version//./_}-src.tgz"
  mkdir -p icu-host icu-android
  (cd icu-host && ../icu/source/runConfigureICU Linux --disable-tests --disable-samples &&
    make -j"$(nproc)")
  (cd icu-android && CC=$cc CXX=$cxx AR=$ar ../icu/source/configure \
    --host="$triple" --with-cross-build="$work/icu-host" --prefix="$prefix" \
    --enable-static --disable-shared --with-data-packaging=static \
    --disable-tests --disable-samples --disable-tools --disable-extras --disable-icuio \
    CFLAGS="-O2 -fPIC" CXXFLAGS="-O2 -fPIC" &&
    make -j"$(nproc)" && make install)
fi
# OpenSSL: only libssl and libcrypto, no shared objects, for the live score's mqtts://.
case "$abi" in
  arm64-v8a) openssl_target=android-arm64 ;;
  armeabi-v7a) openssl_target=android-arm ;;
  x86_64) openssl_target=android-x86_64 ;;
  x86) openssl_target=android-x86 ;;
esac
if [ ! -f "$prefix/lib/libssl.a" ]; then
  curl -fsSLO "https://www.openssl.org/source/openssl-$openssl_version.tar.gz"
  tar xzf "openssl-$openssl_version.tar.gz"
  (cd "openssl-$openssl_version" &&
    PATH=$toolchain:$PATH ./Configure "$openssl_target" -D__ANDROID_API__="$sdk" \
      no-shared no-tests no-apps --prefix="$prefix" --libdir=lib &&
    PATH=$toolchain:$PATH make -j"$(nproc)" && make install_dev)
fi

# libmosquitto: the client library alone (no broker, no command line tools), static, with
# TLS through the OpenSSL above and its own network thread.
if [ ! -f "$prefix/lib/libmosquitto_static.a" ]; then
  curl -fsSLO "https://mosquitto.org/files/source/mosquitto-$mosquitto_version.tar.gz"
  tar xzf "mosquitto-$mosquitto_version.tar.gz"
  cmake -S "mosquitto-$mosquitto_version" -B mosquitto-android \
    -DCMAKE_TOOLCHAIN_FILE="$ANDROID_NDK_ROOT/build/cmake/android.toolchain.cmake" \
    -DANDROID_ABI="$abi" -DANDROID_PLATFORM="android-$sdk" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON \
    -DWITH_STATIC_LIBRARIES=ON -DWITH_SHARED_LIBRARIES=OFF -DWITH_PIC=ON -DWITH_TLS=ON \
    -DWITH_THREADING=ON -DWITH_BROKER=OFF -DWITH_APPS=OFF -DWITH_CLIENTS=OFF -DWITH_PLUGINS=OFF \
    -DWITH_LIB_CPP=OFF -DWITH_CJSON=OFF -DWITH_SRV=OFF -DDOCUMENTATION=OFF
  cmake --build mosquitto-android -j"$(nproc)"
  cmake --install mosquitto-android
fi
echo "ICU, SQLite, OpenSSL and libmosquitto for $abi (API $sdk) in $prefix"
