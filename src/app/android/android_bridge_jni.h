#pragma once

// Device builds only (COURTMARK_ANDROID): the Android bridge and share sheet over JNI.
//
// The package must declare the file provider that hands out the picture, and depend on
// androidx.core:
//   <provider android:name="androidx.core.content.FileProvider"
//             android:authorities="${applicationId}.fileprovider"
//             android:exported="false" android:grantUriPermissions="true">
//     <meta-data android:name="android.support.FILE_PROVIDER_PATHS"
//                android:resource="@xml/courtmark_file_paths"/>
//   </provider>
// with res/xml/courtmark_file_paths.xml serving the cache directory:
//   <paths><cache-path name="shared" path="."/></paths>

#include <QJniObject>

#include "platform/android_bridge.h"
#include "platform/services.h"

namespace courtmark {

// Builds the share intent call by call, as the sharing sequence asks, and starts its chooser
// from the current activity. The file goes out as a content URI of the app's file provider
// (authority "<package>.fileprovider", serving the cache directory) with a read grant.
class JniAndroidBridge : public AndroidBridge {
  public:
    void newIntent() override;
    void setAction(std::string_view intentField) override;
    void putExtraFile(std::string_view intentField, std::string_view path) override;
    void setType(std::string_view mimeType) override;
    void putExtraText(std::string_view intentField, std::string_view text) override;
    void startChooser(std::string_view title) override;

  private:
    QJniObject intent_;
};

// The phone's own share sheet: a send intent with the picture, the subject and the text,
// offered through the system's chooser.
class JniShareSheet : public ShareSheet {
  public:
    void share(const ShareRequest& request) override;
};

}  // namespace courtmark
