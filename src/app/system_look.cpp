#include "system_look.h"

#ifdef COURTMARK_ANDROID
#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>
#else
#include <QGuiApplication>
#include <QPalette>
#endif

namespace courtmark {

#ifdef COURTMARK_ANDROID

// Configuration.uiMode & UI_MODE_NIGHT_MASK == UI_MODE_NIGHT_YES.
bool systemLooksDark() {
    QJniObject context(static_cast<jobject>(QNativeInterface::QAndroidApplication::context()));
    QJniObject resources =
        context.callObjectMethod("getResources", "()Landroid/content/res/Resources;");
    QJniObject configuration =
        resources.isValid() ? resources.callObjectMethod("getConfiguration",
                                                         "()Landroid/content/res/Configuration;")
                            : QJniObject();
    bool dark = false;
    if (configuration.isValid()) {
        const jint mode = configuration.getField<jint>("uiMode");
        const jint mask = QJniObject::getStaticField<jint>("android/content/res/Configuration",
                                                           "UI_MODE_NIGHT_MASK");
        const jint night = QJniObject::getStaticField<jint>("android/content/res/Configuration",
                                                            "UI_MODE_NIGHT_YES");
        dark = (mode & mask) == night;
    }
    QJniEnvironment env;
    env.checkAndClearExceptions();
    return dark;
}

#else

bool systemLooksDark() {
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

#endif

}  // namespace courtmark
