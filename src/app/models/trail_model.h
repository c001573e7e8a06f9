#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <span>
#include <vector>

#include "rules/rules.h"

namespace courtmark {

// One set's point trails as rows, one a rally: who won it and both scores after it. A rally
// adds one row and a take-back removes one, so a view over it grows by one delegate a rally
// and never rebuilds what it already shows; only a set that changed otherwise (a resumed or
// prepared position) is reset.
class TrailModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the scoreboard and the summary")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The highest score either side reached, at least 1: the top of a graph's scale.
    Q_PROPERTY(int highest READ highest NOTIFY highestChanged)
    // The row (from 1) whose rally brought the interval; 0 for none.
    Q_PROPERTY(int intervalEntry READ intervalEntry NOTIFY intervalEntryChanged)
    Q_PROPERTY(int finalA READ finalA NOTIFY countChanged)
    Q_PROPERTY(int finalB READ finalB NOTIFY countChanged)
    // Each side's trail as text of a fixed-pitch type: every rally a column as wide as its
    // wider entry and a space, the entry set to its right. A view draws a side's line as two
    // texts instead of an item a rally: the head, whole blocks of kBlock rallies, which a
    // rally changes only when it starts a block, and the tail, the rallies after it (at least
    // one), which it changes every time. The head signals only when it changed, so that a
    // rally within a block builds neither head again.
    Q_PROPERTY(QString headA READ headA NOTIFY headChanged)
    Q_PROPERTY(QString tailA READ tailA NOTIFY countChanged)
    Q_PROPERTY(QString headB READ headB NOTIFY headChanged)
    Q_PROPERTY(QString tailB READ tailB NOTIFY countChanged)

  public:
    enum Role {
        WinnerRole = Qt::UserRole + 1,  // Winner
        ScoreARole,
        ScoreBRole,
        // Each side's score before the rally: where a graph's step starts.
        BeforeARole,
        BeforeBRole,
        // The trail's entry of each side: its new score when it won the rally, else "-".
        EntryARole,
        EntryBRole,
        // The wider of the two entries, in characters: the column's width.
        CharsRole,
    };
    enum Winner { NoWinner, WinnerA, WinnerB };
    Q_ENUM(Winner)

    explicit TrailModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(steps_.size()); }
    int highest() const { return highest_; }
    int intervalEntry() const { return intervalEntry_; }
    int finalA() const { return steps_.empty() ? 0 : steps_.back().score[0]; }
    int finalB() const { return steps_.empty() ? 0 : steps_.back().score[1]; }
    static constexpr int kBlock = 10;
    QString headA() const { return line(rules::Side::A, 0, headEnd()); }
    QString tailA() const { return line(rules::Side::A, headEnd(), count()); }
    QString headB() const { return line(rules::Side::B, 0, headEnd()); }
    QString tailB() const { return line(rules::Side::B, headEnd(), count()); }

    // The set's steps now, and the interval's row by the match's format (none without one).
    void show(std::span<const rules::TrailStep> steps, const rules::Format* format);
    void clear() { show({}, nullptr); }

  signals:
    void countChanged();
    void headChanged();
    void highestChanged();
    void intervalEntryChanged();

  private:
    void settle(const rules::Format* format);
    int headEnd() const { return count() == 0 ? 0 : (count() - 1) / kBlock * kBlock; }
    // Rows from..to-1 of a side's line.
    QString line(rules::Side side, int from, int to) const;

    std::vector<rules::TrailStep> steps_;
    int highest_ = 1;
    int intervalEntry_ = 0;
};

}  // namespace courtmark
