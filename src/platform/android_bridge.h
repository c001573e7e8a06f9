#pragma once

#include <string_view>

namespace courtmark {

// The calls of the Android share step, each one call into Android's classes from the current
// activity, made in the order the sharing sequence names them. Only a device build has a real
// one; tests and scripts record the calls.
class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    // new android.content.Intent()
    virtual void newIntent() = 0;
    // intent.setAction(Intent.<field>)
    virtual void setAction(std::string_view intentField) = 0;
    // intent.putExtra(Intent.<field>, uri) with a content URI for the file from the app's own
    // file provider, and a read grant for whichever app receives it. A "file://" URI would
    // make Android 7 and later throw in the sender (FileUriExposedException).
    virtual void putExtraFile(std::string_view intentField, std::string_view path) = 0;
    virtual void setType(std::string_view mimeType) = 0;
    // intent.putExtra(Intent.<field>, text)
    virtual void putExtraText(std::string_view intentField, std::string_view text) = 0;
    // activity.startActivity(Intent.createChooser(intent, title))
    virtual void startChooser(std::string_view title) = 0;
};

}  // namespace courtmark
