#include "qt_speech.h"

#include <QTextToSpeech>

namespace courtmark {

QtSpeech::QtSpeech() = default;
QtSpeech::~QtSpeech() = default;

void QtSpeech::say(std::string_view words) {
    ++calls_;
    lastWords_ = QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
    if (!tried_) {
        tried_ = true;
        if (!QTextToSpeech::availableEngines().isEmpty())
            engine_ = std::make_unique<QTextToSpeech>();
        applyLanguage();
    }
    if (!engine_ || engine_->state() == QTextToSpeech::Error) return;
    // A call still being spoken is out of date once the next rally has landed.
    engine_->stop();
    engine_->say(lastWords_);
}

}  // namespace courtmark

namespace courtmark {

void QtSpeech::setLanguage(const QLocale& language) {
    if (language.language() == language_.language()) return;
    language_ = language;
    applyLanguage();
}

void QtSpeech::applyLanguage() {
    if (!engine_ || engine_->state() == QTextToSpeech::Error) return;
    for (const QLocale& offered : engine_->availableLocales()) {
        if (offered.language() == language_.language()) {
            engine_->setLocale(offered);
            return;
        }
    }
}

}  // namespace courtmark
