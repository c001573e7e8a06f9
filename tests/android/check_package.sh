#!/usr/bin/env bash
# Checks the phone package's files as far as a machine without the Android tools can: every
# XML file is well-formed, the manifest asks for exactly the permissions the app needs, lets
# the phone turn, and declares the file provider that the share code asks for, with its paths
# file present and serving the cache folder; the live score's password stays out of backups.
set -euo pipefail
dir=${1:?usage: check_package.sh ANDROID_DIR}
manifest=$dir/AndroidManifest.xml
fail() { echo "check_package: $*" >&2; exit 1; }

count=0
while IFS= read -r -d '' file; do
  xmllint --noout "$file" || fail "not well-formed: ${file#"$dir"/}"
  count=$((count + 1))
done < <(find "$dir" -name '*.xml' -print0)
[ "$count" -ge 3 ] || fail "expected the manifest and its resource files, found $count XML files"

attr() {  # XPath over the manifest, ignoring namespaces
  xmllint --xpath "$1" "$manifest" 2>/dev/null || true
}
android_attr() {  # the android:NAME attribute values of the elements ELEMENT, one a line
  attr "//*[local-name()='$1']/@*[local-name()='$2']" | sed -E 's/^ *[a-zA-Z:]+="([^"]*)"/\1/' | tr -d ' ' | sed '/^$/d'
}

permissions=$(android_attr uses-permission name | sort | tr '\n' ' ')
[ "$permissions" = "android.permission.ACCESS_NETWORK_STATE android.permission.INTERNET " ] ||
  fail "permissions are '$permissions'"
grep -q '%%INSERT_PERMISSIONS' "$manifest" && fail "the deployment tool must not add permissions"

[ "$(android_attr activity screenOrientation)" = "fullUser" ] || fail "the activity must turn"
[ "$(android_attr provider name)" = "androidx.core.content.FileProvider" ] || fail "no file provider"
[ "$(android_attr provider authorities)" = '${applicationId}.fileprovider' ] ||
  fail "the provider's authority is not the one the share code asks for"
[ "$(android_attr provider exported)" = "false" ] || fail "the provider must not be exported"
[ "$(android_attr provider grantUriPermissions)" = "true" ] || fail "the provider must grant reads"
paths=$(attr "//*[local-name()='provider']/*[local-name()='meta-data']/@*[local-name()='resource']" |
  sed -E 's/.*="@xml\/([^"]*)"/\1/' | tr -d ' ')
[ -f "$dir/res/xml/$paths.xml" ] || fail "the provider's paths file res/xml/$paths.xml is missing"
[ "$(xmllint --xpath 'string(/paths/cache-path/@path)' "$dir/res/xml/$paths.xml")" = "." ] ||
  fail "the paths file must serve the cache folder"
[ "$(xmllint --xpath 'count(/paths/*)' "$dir/res/xml/$paths.xml")" = "1" ] ||
  fail "the paths file must serve nothing but the cache folder"
for rules in fullBackupContent dataExtractionRules; do
  file=$(android_attr application "$rules" | sed -E 's#^@xml/##')
  [ -n "$file" ] && [ -f "$dir/res/xml/$file.xml" ] || fail "no backup rules for $rules"
  excluded=$(xmllint --xpath "count(//*[local-name()='exclude'][@domain='file'][@path='live-secret'])" \
    "$dir/res/xml/$file.xml")
  wanted=$([ "$rules" = fullBackupContent ] && echo 1 || echo 2)
  [ "$excluded" = "$wanted" ] || fail "the backup rules $file.xml keep the live score's password"
done
echo "check_package: $count XML files well-formed, manifest as required"
