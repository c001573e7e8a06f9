#include "history_model.h"

#include <algorithm>

#include "history/history_texts.h"
#include "history/match_history_manager.h"
#include "shell/host.h"

namespace courtmark {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

HistoryRowsModel::Result resultOf(const HistoryEntry& entry) {
    if (entry.match.outcome == MatchOutcome::Abandoned) return HistoryRowsModel::Abandoned;
    const std::optional<int> winner = matchWinner(entry);
    if (!winner) return HistoryRowsModel::NoWinner;
    return *winner == 1 ? HistoryRowsModel::Team1Won : HistoryRowsModel::Team2Won;
}

HistoryRowsModel::Row rowOf(const HistoryEntry& entry, const Platform& platform) {
    const MatchSetup& setup = entry.match.setup;
    const int offset = platform.clock.utcOffsetMinutes(setup.startedAt);
    HistoryRowsModel::Row row;
    row.matchId = entry.match.id;
    row.started = QDateTime::fromMSecsSinceEpoch(setup.startedAt, Qt::OffsetFromUTC, offset * 60);
    row.date = qt(startedText(setup.startedAt, offset));
    row.sides = qt(platform.texts(sidesText(setup)));
    row.team1 = qt(sideText(setup, 1));
    row.team2 = qt(sideText(setup, 2));
    row.scores = qt(setScoresText(entry));
    for (const HistorySet& set : entry.sets) {
        if (!played(set)) continue;
        row.scoresA.append(set.score[0]);
        row.scoresB.append(set.score[1]);
    }
    row.setsWonA = entry.setsWon[0];
    row.setsWonB = entry.setsWon[1];
    row.result = resultOf(entry);
    row.duration = qt(durationText(entry.duration));
    row.seconds = static_cast<int>(entry.duration / 1000000);
    return row;
}

}  // namespace

HistoryRowsModel::HistoryRowsModel(QObject* parent) : QAbstractListModel(parent) {}

int HistoryRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HistoryRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case MatchIdRole:
            return row.matchId;
        case StartedRole:
            return row.started;
        case DateRole:
            return row.date;
        case SidesRole:
            return row.sides;
        case Team1Role:
            return row.team1;
        case Team2Role:
            return row.team2;
        case ScoresRole:
            return row.scores;
        case ScoresARole:
            return QVariant::fromValue(row.scoresA);
        case ScoresBRole:
            return QVariant::fromValue(row.scoresB);
        case SetsWonARole:
            return row.setsWonA;
        case SetsWonBRole:
            return row.setsWonB;
        case ResultRole:
            return row.result;
        case DurationRole:
            return row.duration;
        case SecondsRole:
            return row.seconds;
        default:
            return {};
    }
}

QHash<int, QByteArray> HistoryRowsModel::roleNames() const {
    return {{MatchIdRole, "matchId"},   {StartedRole, "started"},   {DateRole, "date"},
            {SidesRole, "sides"},       {Team1Role, "team1"},       {Team2Role, "team2"},
            {ScoresRole, "scores"},     {ScoresARole, "scoresA"},   {ScoresBRole, "scoresB"},
            {SetsWonARole, "setsWonA"}, {SetsWonBRole, "setsWonB"}, {ResultRole, "result"},
            {DurationRole, "duration"}, {SecondsRole, "seconds"}};
}

void HistoryRowsModel::show(std::vector<Row> rows) {
    const std::size_t had = rows_.size();
    const std::size_t has = rows.size();
    std::size_t head = 0;
    while (head < had && head < has && rows_[head] == rows[head]) ++head;
    std::size_t tail = 0;
    while (tail < had - head && tail < has - head && rows_[had - 1 - tail] == rows[has - 1 - tail])
        ++tail;
    if (head == had && head == has) return;
    const int first = static_cast<int>(head);
    if (had == has) {
        std::copy(rows.begin() + static_cast<std::ptrdiff_t>(head),
                  rows.end() - static_cast<std::ptrdiff_t>(tail),
                  rows_.begin() + static_cast<std::ptrdiff_t>(head));
        emit dataChanged(index(first), index(static_cast<int>(has - tail) - 1));
        return;
    }
    if (had - tail > head) {
        beginRemoveRows({}, first, static_cast<int>(had - tail) - 1);
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(head),
                    rows_.end() - static_cast<std::ptrdiff_t>(tail));
        endRemoveRows();
    }
    if (has - tail > head) {
        beginInsertRows({}, first, static_cast<int>(has - tail) - 1);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(head),
                     std::make_move_iterator(rows.begin() + static_cast<std::ptrdiff_t>(head)),
                     std::make_move_iterator(rows.end() - static_cast<std::ptrdiff_t>(tail)));
        endInsertRows();
    }
    emit countChanged();
}

HistoryModel::HistoryModel(QObject* parent) : ViewModel(parent) {
    rows_.setParent(this);
}

void HistoryModel::read() {
    Host* h = host();
    if (h == nullptr) return;
    const auto* history =
        dynamic_cast<const matchHistory*>(h->scene().findController("matchHistory"));
    update(this, workDone_, history != nullptr ? history->workDone() : 0.0,
           &HistoryModel::workDoneChanged);
    const std::uint64_t revision = history != nullptr ? history->rowsRevision() : 0;
    if (history == source_ && revision == shown_ && h->languageRevision() == shownLanguage_) return;
    source_ = history;
    shown_ = revision;
    shownLanguage_ = h->languageRevision();
    std::vector<HistoryRowsModel::Row> rows;
    if (history != nullptr) {
        rows.reserve(history->entries().size());
        for (const HistoryEntry& entry : history->entries())
            rows.push_back(rowOf(entry, h->platform()));
    }
    rows_.show(std::move(rows));
    update(this, more_, history != nullptr && history->olderKept(), &HistoryModel::moreChanged);
}

}  // namespace courtmark
