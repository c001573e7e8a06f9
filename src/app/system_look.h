#pragma once

namespace courtmark {

// Whether the platform's own look is dark, as far as it tells: on the phone the system's night
// mode; on a desktop the window colour of the palette its theme gives Qt (Qt 6.4 has no colour
// scheme of its own to ask). False where nothing tells.
bool systemLooksDark();

}  // namespace courtmark
