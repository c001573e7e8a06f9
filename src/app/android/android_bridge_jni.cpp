/*
 * Builds Android intents through JNI and offers them in the system's chooser. JniAndroidBridge
 * keeps one intent across calls: newIntent must come first, the setters then fill it in, and
 * startChooser sends it off and drops it. JniShareSheet does the same work in one call on a local
 * intent. Both use the helpers below, which look up Intent's constants by field name, turn a file
 * path into a content URI and clear Java exceptions, so that a failed step shows up as an invalid
 * QJniObject to test for.
 */
#include "android/android_bridge_jni.h"

#include <QCoreApplication>
#include <QJniEnvironment>
#include <QString>

namespace courtmark {

namespace {

constexpr const char* kIntent = "android/content/Intent";
// A JNI type signature, not a class name: the leading L and the closing semicolon belong to it,
// while kIntent is the bare slashed name.
constexpr const char* kString = "Ljava/lang/String;";

QJniObject javaString(std::string_view text) {
    // The view need not end in a zero byte, so its length is passed along.
    return QJniObject::fromString(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

// A Java exception left pending would abort the next JNI call; the share simply fails.
void dropJavaException() {
    QJniEnvironment env;
    env.checkAndClearExceptions();
}

QJniObject activity() {
    // The wrapper takes a reference of its own, so the result may outlive this call.
    return QJniObject(static_cast<jobject>(QNativeInterface::QAndroidApplication::context()));
}

// Reads a constant by its Java field name: "ACTION_SEND" gives "android.intent.action.SEND". A
// name that Intent lacks gives an invalid object, so callers test the result before using it.
QJniObject intentConstant(std::string_view name) {
    QJniObject value =
        QJniObject::getStaticObjectField(kIntent, std::string(name).c_str(), kString);
    dropJavaException();
    return value;
}

void addReadGrant(QJniObject& intent) {
    const jint grant = QJniObject::getStaticField<jint>(kIntent, "FLAG_GRANT_READ_URI_PERMISSION");
    // addFlags keeps the flags already set, where setFlags would replace them.
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", grant);
    dropJavaException();
}

// Android 7 and later refuse "file://" URIs in intents; the app's file provider hands out a
// content URI that the receiving app may read once granted.
QJniObject contentUri(std::string_view path) {
    QJniObject context = activity();
    QJniObject file("java/io/File", "(Ljava/lang/String;)V", javaString(path).object<jstring>());
    QJniObject package = context.callObjectMethod("getPackageName", "()Ljava/lang/String;");
    // Must equal the authority declared in the manifest: package "org.example.app" gives
    // "org.example.app.fileprovider".
    QJniObject authority =
        QJniObject::fromString(package.toString() + QStringLiteral(".fileprovider"));
    // getUriForFile throws for a file outside the paths the provider serves; the exception is
    // cleared and the caller gets an invalid URI.
    QJniObject uri = QJniObject::callStaticObjectMethod(
        "androidx/core/content/FileProvider", "getUriForFile",
        "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;",
        context.object(), authority.object<jstring>(), file.object());
    dropJavaException();
    return uri;
}

// The signature picks the Java overload of putExtra and must fit the value's type, since JNI does
// not check it here. The extra is left out when the field name is unknown or the value is invalid.
void putExtra(QJniObject& intent, std::string_view field, const QJniObject& value,
              const char* signature) {
    QJniObject key = intentConstant(field);
    if (!key.isValid() || !value.isValid()) return;
    intent.callObjectMethod("putExtra", signature, key.object<jstring>(), value.object());
    dropJavaException();
}

void putStringExtra(QJniObject& intent, std::string_view field, std::string_view text) {
    putExtra(intent, field, javaString(text),
             "(Ljava/lang/String;Ljava/lang/String;)Landroid/content/Intent;");
}

void putStreamExtra(QJniObject& intent, std::string_view field, std::string_view path) {
    QJniObject uri = contentUri(path);
    if (!uri.isValid()) return;
    putExtra(intent, field, uri,
             "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;");
    addReadGrant(intent);
}

// Intent.createChooser carries the target's grant over; the chooser gets its own as well so
// that no Android version drops it on the way.
void startChooserFor(const QJniObject& intent, const QJniObject& title) {
    if (!intent.isValid()) return;
    // An invalid title arrives as null, and Android then uses its own default title; JniShareSheet
    // relies on this.
    QJniObject chooser = QJniObject::callStaticObjectMethod(
        kIntent, "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
        intent.object(), title.object());
    dropJavaException();
    if (!chooser.isValid()) return;
    addReadGrant(chooser);
    QJniObject context = activity();
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
    dropJavaException();
}

}  // namespace

void JniAndroidBridge::newIntent() {
    intent_ = QJniObject(kIntent);
    dropJavaException();
}

void JniAndroidBridge::setAction(std::string_view intentField) {
    if (!intent_.isValid()) return;
    QJniObject action = intentConstant(intentField);
    if (!action.isValid()) return;
    intent_.callObjectMethod("setAction", "(Ljava/lang/String;)Landroid/content/Intent;",
                             action.object<jstring>());
    dropJavaException();
}

void JniAndroidBridge::putExtraFile(std::string_view intentField, std::string_view path) {
    if (intent_.isValid()) putStreamExtra(intent_, intentField, path);
}

void JniAndroidBridge::setType(std::string_view mimeType) {
    if (!intent_.isValid()) return;
    intent_.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                             javaString(mimeType).object<jstring>());
    dropJavaException();
}

void JniAndroidBridge::putExtraText(std::string_view intentField, std::string_view text) {
    if (intent_.isValid()) putStringExtra(intent_, intentField, text);
}

void JniAndroidBridge::startChooser(std::string_view title) {
    startChooserFor(intent_, javaString(title));
    // With the intent dropped, a second startChooser does nothing until newIntent is called again.
    intent_ = QJniObject();
}

void JniShareSheet::share(const ShareRequest& request) {
    QJniObject intent(kIntent);
    dropJavaException();
    if (!intent.isValid()) return;
    QJniObject action = intentConstant("ACTION_SEND");
    if (!action.isValid()) return;
    intent.callObjectMethod("setAction", "(Ljava/lang/String;)Landroid/content/Intent;",
                            action.object<jstring>());
    intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                            javaString("image/png").object<jstring>());
    dropJavaException();
    putStreamExtra(intent, "EXTRA_STREAM", request.filePath);
    putStringExtra(intent, "EXTRA_SUBJECT", request.subject);
    putStringExtra(intent, "EXTRA_TEXT", request.text);
    startChooserFor(intent, QJniObject());
}

}  // namespace courtmark
