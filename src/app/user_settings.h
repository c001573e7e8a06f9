#pragma once

#include <QString>

#include "platform/settings.h"

namespace courtmark {

// Where a user's own settings file lives: courtmark/courtmark.ini in the configuration folder.
QString userSettingsPath();

// The shipped settings with whatever the user's own file overrides; a link of that file that
// this platform may not open leaves the shipped one.
Settings loadSettings();

}  // namespace courtmark
