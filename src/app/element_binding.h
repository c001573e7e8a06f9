#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>

namespace courtmark {

class CoreMirror;
class ElementView;

// The one way a view binds an item to an element of the current screen:
//
//     readonly property ElementBinding view: ElementBinding { name: control.name }
//     visible: view.visible
//
// With a name it reads as the element of that name ("controller.field"), through the core's
// own view of it (so every name a view asks for is known to the core). Without a name it reads
// as a plain item: shown, pressable, unscaled, with no text, and a tap does nothing.
class ElementBinding : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY existsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(qreal scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY outlineChanged)
    Q_PROPERTY(bool modal READ modal NOTIFY modalChanged)
    Q_PROPERTY(int maxLength READ maxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

  public:
    explicit ElementBinding(QObject* parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString& name);

    bool exists() const;
    bool shown() const;
    bool visible() const;
    QString text() const;
    bool interactable() const;
    bool enabled() const;
    qreal scale() const;
    QColor outline() const;
    bool modal() const;
    int maxLength() const;
    bool pending() const;

    Q_INVOKABLE bool tap();
    Q_INVOKABLE void edit(const QString& text);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void nameChanged();
    void existsChanged();
    void shownChanged();
    void visibleChanged();
    void textChanged();
    void interactableChanged();
    void enabledChanged();
    void scaleChanged();
    void outlineChanged();
    void modalChanged();
    void maxLengthChanged();
    void pendingChanged();

  private:
    // Looks the name up once the binding is part of a view (before that it has no engine).
    void attach();
    void changedAll();

    QString name_;
    bool complete_ = false;
    QPointer<ElementView> view_;
};

}  // namespace courtmark
