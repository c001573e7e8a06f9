#!/usr/bin/env bash
# The package check must catch each of these faults in a copy of the package files.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${1:?usage: check_package_faults.sh ANDROID_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

faults=(
  "AndroidManifest.xml|s#</manifest>##|a file that is not well-formed"
  "AndroidManifest.xml|s#ACCESS_NETWORK_STATE\" />#ACCESS_NETWORK_STATE\" /><uses-permission android:name=\"android.permission.CAMERA\" />#|an extra permission"
  "AndroidManifest.xml|/ACCESS_NETWORK_STATE/d|a missing permission"
  "AndroidManifest.xml|/permission.INTERNET/d|no INTERNET for the live score"
  "AndroidManifest.xml|/fullBackupContent/d|a backup that keeps the password"
  "res/xml/courtmark_data_extraction_rules.xml|0,/live-secret/s#live-secret#live-secrets#|a cloud backup that keeps the password"
  "AndroidManifest.xml|s#fullUser#portrait#|a fixed orientation"
  "AndroidManifest.xml|s#.fileprovider\"#.files\"#|another provider authority"
  "AndroidManifest.xml|s#android:exported=\"false\"#android:exported=\"true\"#|an exported provider"
  "AndroidManifest.xml|s#@xml/courtmark_file_paths#@xml/missing_paths#|a missing paths file"
  "res/xml/courtmark_file_paths.xml|s#<cache-path name=\"shared\" path=\".\" />#<files-path name=\"all\" path=\".\" />#|paths beyond the cache"
)
status=0
for fault in "${faults[@]}"; do
  IFS='|' read -r file edit what <<<"$fault"
  rm -rf "$work/android" && cp -r "$src" "$work/android"
  sed -i "$edit" "$work/android/$file"
  if "$here/check_package.sh" "$work/android" >/dev/null 2>&1; then
    echo "not caught: $what" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "check_package_faults: ${#faults[@]} faults caught"
exit $status
