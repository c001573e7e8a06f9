#pragma once

#include <QLocale>
#include <QString>
#include <memory>

#include "platform/services.h"

class QTextToSpeech;

namespace courtmark {

// The score calls through the platform's text-to-speech engine. The engine is started at the
// first call, not at start-up; with no engine, no voice or no audio device the calls are
// dropped and nothing fails.
class QtSpeech final : public Speech {
  public:
    QtSpeech();
    ~QtSpeech() override;

    void say(std::string_view words) override;
    // The language the calls are spoken in: the engine's voice for it where it has one, its
    // own voice otherwise.
    void setLanguage(const QLocale& language);

    // The words of the last call, whether or not an engine spoke them (UI tests look at it).
    QString lastWords() const { return lastWords_; }
    int calls() const { return calls_; }

  private:
    void applyLanguage();

    std::unique_ptr<QTextToSpeech> engine_;
    QLocale language_{QLocale::English};
    bool tried_ = false;
    QString lastWords_;
    int calls_ = 0;
};

}  // namespace courtmark
