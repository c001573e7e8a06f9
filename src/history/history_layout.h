#pragma once

namespace courtmark {

class ScreenBuilder;

// The history screen "History": `matchHistory` on its root, the list, the delete
// confirmation, the summary of one match and the share panel carrying `shareAppScore`.
void buildHistory(ScreenBuilder& b);

}  // namespace courtmark
