#!/usr/bin/env bash
# Builds the two libraries the core needs that Android's NDK does not offer to apps, ICU (uc)
# and SQLite, as static libraries for one Android ABI, into PREFIX.
#   scripts/android-deps.sh PREFIX [ABI] [MIN_SDK]     (ABI default arm64-v8a, MIN_SDK 23)
# Needs ANDROID_NDK_ROOT, a C/C++ compiler for the build machine, curl, tar, unzip and make.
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
echo "ICU and SQLite for $abi (API $sdk) in $prefix"
