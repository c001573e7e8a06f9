#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace courtmark {

// Typed names are UTF-8 in the core, while the name fields' limit counts 16-bit units, as the
// phone's text fields do.

// The upper-case form of a name, one character for one: every code point is mapped on its
// own, so the name's length in 16-bit units never changes. Bytes that are not well-formed
// UTF-8 are kept as they are.
std::string upperCaseName(std::string_view utf8);

// The length of a text in 16-bit units; an ill-formed byte sequence counts as one unit, as
// the replacement character it would be read as.
std::size_t utf16Length(std::string_view utf8);

}  // namespace courtmark
