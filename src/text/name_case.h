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

// A name without the characters that are never part of one but change how the text around it
// is laid out: controls (tab, line breaks, NUL, ESC, BEL, DEL, the C1 range), the line and
// paragraph separators, and the directional embeddings, overrides and isolates. Where line
// breaks, tabs or separators stood between two words, one blank stands ("LEE\nCHONG" is
// "LEE CHONG"). Everything else, ill-formed bytes included, stays as it is.
std::string cleanName(std::string_view utf8);

// What a single-line field with a limit of `units` 16-bit units takes when its text `before`
// was edited into `after`: `after` cleaned as a name, and where it is too long, the edit cut
// the way a phone's field cuts it (what was inserted loses its end, the rest stays) but
// always between two characters as a reader sees them, so that no surrogate pair, base letter
// and its marks, or emoji sequence is split. A limit of 0 is none.
std::string limitedEdit(std::string_view before, std::string_view after, std::size_t units);

// A name ready to be put into a sentence. A name holding right-to-left letters would take the
// words and numbers next to it into its own direction, and one that starts a sentence would
// turn the whole sentence around; inside a first-strong isolate (U+2068 ... U+2069) it keeps
// its own order and leaves the sentence its order. Other names come back as they are. The
// name is cleaned first, so that no stray isolate or override of its own can end the isolate
// early. Names are stored without the isolate: it belongs to the sentence, not to the name.
std::string isolatedName(std::string_view utf8);

}  // namespace courtmark
