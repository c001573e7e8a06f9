#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <string>

#include "i18n/texts.h"

class QTranslator;

namespace courtmark {

// The app's words in the user's language: the translation of the language chosen in the
// settings, or of the first of the system's languages the app speaks, installed for the views
// (qsTr) and looked up for the core (Texts) alike. English, the sources' language, needs none.
// The translations are resources (":/i18n/courtmark_<code>.qm"), built from translations/.
class Translations final : public Texts {
  public:
    Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;
    ~Translations() override;

    // Shows the language the preference names (a code, or empty for the system's); true when
    // the language shown changed.
    bool choose(const std::string& preference);
    // The code of the language shown ("en", "de", ...).
    QString language() const { return language_; }
    QLocale locale() const { return QLocale(language_); }

    std::string pattern(TextId id) const override;

    // The code of the first of the locale's languages the app speaks; "en" when none is.
    static QString systemLanguage(const QLocale& system = QLocale::system());
    // The translation file of a language; empty for English.
    static QString file(const QString& code);

  private:
    std::unique_ptr<QTranslator> translator_;
    QString language_ = QStringLiteral("en");
};

}  // namespace courtmark
