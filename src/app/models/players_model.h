#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <cstdint>
#include <vector>

#include "stats/player_records.h"
#include "view_model.h"

namespace courtmark {

// The players' records as rows: a player's own row (their name, matches and wins), then one
// row for each opponent they met, with the same against them.
class PlayerRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the players' records")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        KindRole = Qt::UserRole + 1,  // Kind
        NameRole,                     // the player, or "v/s " and the opponent
        DetailRole,                   // "12 matches, 8 won"
        MatchesRole,
        WinsRole,
    };
    enum Kind { Player, Opponent };
    Q_ENUM(Kind)

    explicit PlayerRowsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    void show(const std::vector<stats::PlayerRecord>& records, const Texts& texts);

  signals:
    void countChanged();

  private:
    struct Row {
        Kind kind;
        QString name;
        QString detail;
        int matches;
        int wins;
    };
    std::vector<Row> rows_;
};

// Each player's record over the history (`PlayerRecords` in QML), while the history's players'
// panel is up: the records the history drew up when it opened, read again only when it draws
// them up afresh.
class PlayersModel : public ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlayerRecords)
    Q_PROPERTY(courtmark::PlayerRowsModel* rows READ rows CONSTANT)

  public:
    explicit PlayersModel(QObject* parent = nullptr);

    PlayerRowsModel* rows() { return &rows_; }

  protected:
    void read() override;

  private:
    PlayerRowsModel rows_;
    // The history's revision of the records the rows show; 0 for none.
    std::uint64_t shown_ = 0;
    std::uint64_t shownLanguage_ = 0;
};

}  // namespace courtmark
