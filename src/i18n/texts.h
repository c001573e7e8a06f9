#pragma once

#include <string>
#include <string_view>
#include <vector>

// The app's own words in the language the user reads. Every text the core shows or speaks is
// written in English in the sources and marked with CM_TEXT; the English text is the key of
// its translations. A text made of parts (a name, a score) is one whole sentence with
// placeholders, %1 to %9, so that a translation can put the parts where its grammar wants them:
//
//     label.setText(Message(CM_TEXT("Result", "%1 has won the match."), {winner}));
//
// The platform supplies the catalogue (Texts): the Qt app looks the texts up in the loaded
// translations; the script tool and the tests use English, the sources themselves, so that
// scenarios read the same words whatever the machine's language.
namespace courtmark {

// A text of the app: the part of the app it belongs to, and its English words.
struct TextId {
    const char* context = nullptr;
    const char* source = nullptr;
};

// The translation tools read CM_TEXT as QT_TRANSLATE_NOOP (lupdate's -tr-function-alias):
// both arguments must be string literals.
#define CM_TEXT(context, source) (::courtmark::TextId{context, source})

class Texts;

// What a label shows or a call says: a marked text with its parts filled in, or a text that is
// shown as it is (a name, a number). Parts are messages too, so a sentence may hold another
// marked text ("%1 · %2": the match's kind and its format) and stays whole in every language.
class Message {
  public:
    Message() = default;
    // Shown as it is, in every language.
    Message(std::string literal) : literal_(std::move(literal)) {}
    Message(TextId id, std::vector<Message> parts = {}) : id_(id), parts_(std::move(parts)) {}

    // The words in the catalogue's language.
    std::string render(const Texts& texts) const;
    // A marked text, whose words depend on the language (a literal's do not).
    bool translatable() const;
    // No text at all.
    bool empty() const { return id_.source == nullptr && literal_.empty(); }
    bool operator==(const Message& other) const;

  private:
    TextId id_;
    std::string literal_;
    std::vector<Message> parts_;
};

// The catalogue of the language shown.
class Texts {
  public:
    virtual ~Texts() = default;
    // The text's words in this language, its placeholders left in: the translation, or the
    // English source where there is none.
    virtual std::string pattern(TextId id) const = 0;

    std::string operator()(const Message& message) const { return message.render(*this); }
};

// English: every text as its source says.
const Texts& englishTexts();

// The pattern with %1 ... %9 replaced by the parts in that order; a placeholder without a part
// is dropped, and any other % is kept.
std::string fillPattern(std::string_view pattern, const std::vector<std::string>& parts);

}  // namespace courtmark
