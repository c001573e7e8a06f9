#include "translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include "platform/user_preferences.h"

namespace courtmark {

namespace {

bool speaks(const QString& code) {
    for (const UserPreferences::Language& language : UserPreferences::kLanguages)
        if (code == QLatin1String(language.code.data(), qsizetype(language.code.size())))
            return true;
    return false;
}

}  // namespace

Translations::Translations() = default;

Translations::~Translations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString Translations::systemLanguage(const QLocale& system) {
    for (const QString& tag : system.uiLanguages()) {
        // Qt gives the current codes: Indonesian's withdrawn "in" comes as "id".
        const QString code =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (speaks(code)) return code;
    }
    return QStringLiteral("en");
}

QString Translations::file(const QString& code) {
    if (code == QLatin1String("en")) return {};
    return QStringLiteral(":/i18n/courtmark_%1.qm").arg(code);
}

bool Translations::choose(const std::string& preference) {
    const QString wanted =
        preference.empty() ? systemLanguage() : QString::fromStdString(preference);
    if (wanted == language_ && (translator_ != nullptr || file(wanted).isEmpty())) return false;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    language_ = QStringLiteral("en");
    const QString path = file(wanted);
    if (!path.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(path) && QCoreApplication::installTranslator(translator.get())) {
            translator_ = std::move(translator);
            language_ = wanted;
        } else {
            qWarning("The %s translation could not be loaded: the app speaks English",
                     qPrintable(wanted));
        }
    }
    return true;
}

std::string Translations::pattern(TextId id) const {
    if (!translator_) return id.source;
    return QCoreApplication::translate(id.context, id.source).toStdString();
}

}  // namespace courtmark
