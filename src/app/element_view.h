#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

namespace courtmark {

class Element;
class CoreMirror;

// What QML sees of one element of the current screen, by its name ("controller.field"). The
// view outlives screens: after a switch it shows the element of that name on the new screen,
// or reads as absent (hidden, not interactable) when the screen has none. Every property
// signals only when its value really changed.
class ElementView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("asked of Core.element(name)")
    Q_PROPERTY(QString name READ name CONSTANT)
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
    // How many children the element has: a view repeats over rows a controller adds.
    Q_PROPERTY(int childCount READ childCount NOTIFY childCountChanged)
    // A tap on the element was taken and what it began is still waiting to be carried out
    // (a press's delayed action): the view shows the press as taken until it lands.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

  public:
    ElementView(CoreMirror& mirror, QString name);

    QString name() const { return name_; }
    bool exists() const { return element_ != nullptr; }
    bool shown() const { return shown_; }
    bool visible() const { return visible_; }
    QString text() const { return text_; }
    bool interactable() const { return interactable_; }
    bool enabled() const { return enabled_; }
    qreal scale() const { return scale_; }
    QColor outline() const { return outline_; }
    bool modal() const { return modal_; }
    int maxLength() const { return maxLength_; }
    int childCount() const { return childCount_; }
    bool pending() const { return pending_; }

    // A finger on the element; false when the core refuses it (or there is no element).
    Q_INVOKABLE bool tap();
    // The user's edit of an input field.
    Q_INVOKABLE void edit(const QString& text);

    Element* element() const { return element_; }
    // Points the view at an element of the current screen (or none) and refreshes it.
    void bind(Element* element);
    // Reads the element again, signalling what changed.
    void refresh();
    // After an edit of `typed`: signals the text as changed when the element holds another,
    // so that a box bound to it shows the element's text again.
    void showOwnText(const QString& typed);
    // The waits numbered first..end-1 were begun by a tap on this element; pending while one
    // of them still waits.
    void tapBegan(std::uint64_t first, std::uint64_t end);
    // Pending no longer once no wait of the last tap is waiting; false when it is not pending.
    bool refreshPending();

  signals:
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
    void childCountChanged();
    void pendingChanged();

  private:
    // The children: what the element's revision does not count.
    void readUncounted();

    CoreMirror& mirror_;
    QString name_;
    Element* element_ = nullptr;
    // The element's revision when it was last read whole; the next refresh reads it whole
    // when set (a new element).
    std::uint64_t readRevision_ = 0;
    bool readAll_ = true;
    bool shown_ = false;
    bool visible_ = false;
    // The element's text as last seen, to compare without converting every frame.
    std::string rawText_;
    QString text_;
    bool interactable_ = false;
    bool enabled_ = false;
    qreal scale_ = 1.0;
    QColor outline_ = Qt::transparent;
    bool modal_ = false;
    int maxLength_ = 0;
    int childCount_ = 0;
    bool pending_ = false;
    std::uint64_t pendingFirst_ = 0;
    std::uint64_t pendingEnd_ = 0;
};

}  // namespace courtmark
