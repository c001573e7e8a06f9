#include "players_model.h"

#include "history/match_history_manager.h"
#include "shell/host.h"
#include "stats/statistics_texts.h"

namespace courtmark {

PlayerRowsModel::PlayerRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int PlayerRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PlayerRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case KindRole:
            return row.kind;
        case NameRole:
            return row.name;
        case DetailRole:
            return row.detail;
        case MatchesRole:
            return row.matches;
        case WinsRole:
            return row.wins;
        default:
            return {};
    }
}

QHash<int, QByteArray> PlayerRowsModel::roleNames() const {
    return {{KindRole, "kind"},
            {NameRole, "name"},
            {DetailRole, "detail"},
            {MatchesRole, "matches"},
            {WinsRole, "wins"}};
}

void PlayerRowsModel::show(const std::vector<stats::PlayerRecord>& records, const Texts& texts) {
    const int had = count();
    beginResetModel();
    rows_.clear();
    for (const stats::PlayerRecord& player : records) {
        rows_.push_back(
            {Player, QString::fromStdString(player.name),
             QString::fromStdString(stats::recordText(player.matches, player.wins, texts)),
             player.matches, player.wins});
        for (const stats::HeadToHead& h2h : player.opponents)
            rows_.push_back(
                {Opponent, QString::fromStdString(stats::opponentText(h2h.opponent, texts)),
                 QString::fromStdString(stats::recordText(h2h.matches, h2h.wins, texts)),
                 h2h.matches, h2h.wins});
    }
    endResetModel();
    if (count() != had) emit countChanged();
}

PlayersModel::PlayersModel(QObject* parent) : ViewModel(parent) {
    rows_.setParent(this);
}

void PlayersModel::read() {
    Host* h = host();
    if (h == nullptr) return;
    const auto* history =
        dynamic_cast<const matchHistory*>(h->scene().findController("matchHistory"));
    const std::vector<stats::PlayerRecord>* records =
        history != nullptr ? history->players() : nullptr;
    const std::uint64_t revision = records != nullptr ? history->playersRevision() : 0;
    // The rows are made again for another language too.
    if (revision == shown_ && h->languageRevision() == shownLanguage_) return;
    shown_ = revision;
    shownLanguage_ = h->languageRevision();
    rows_.show(records != nullptr ? *records : std::vector<stats::PlayerRecord>{},
               h->platform().texts);
}

}  // namespace courtmark
