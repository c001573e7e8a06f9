#include "trail_model.h"

#include <QString>
#include <algorithm>

namespace courtmark {

namespace {

QString entry(const rules::TrailStep& step, rules::Side side) {
    if (step.winner != side) return QStringLiteral("-");
    return QString::number(step.score[rules::index(side)]);
}

int digits(int score) {
    return score >= 100 ? 3 : score >= 10 ? 2 : 1;
}

int entryChars(const rules::TrailStep& step) {
    return step.winner ? digits(step.score[rules::index(*step.winner)]) : 1;
}

}  // namespace

TrailModel::TrailModel(QObject* parent) : QAbstractListModel(parent) {}

int TrailModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant TrailModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const rules::TrailStep& step = steps_[row];
    const std::array<int, 2> before = row == 0 ? std::array<int, 2>{0, 0} : steps_[row - 1].score;
    switch (role) {
        case WinnerRole:
            return !step.winner ? NoWinner : *step.winner == rules::Side::A ? WinnerA : WinnerB;
        case ScoreARole:
            return step.score[0];
        case ScoreBRole:
            return step.score[1];
        case BeforeARole:
            return before[0];
        case BeforeBRole:
            return before[1];
        case EntryARole:
            return entry(step, rules::Side::A);
        case EntryBRole:
            return entry(step, rules::Side::B);
        case CharsRole:
            return entryChars(step);
        default:
            return {};
    }
}

QString TrailModel::line(rules::Side side, int from, int to) const {
    QString text;
    text.reserve((to - from) * 3);
    for (int row = from; row < to; ++row) {
        const rules::TrailStep& step = steps_[static_cast<std::size_t>(row)];
        const QString e = entry(step, side);
        text += QString(entryChars(step) + 1 - e.size(), QLatin1Char(' '));
        text += e;
    }
    return text;
}

QHash<int, QByteArray> TrailModel::roleNames() const {
    return {{WinnerRole, "winner"},   {ScoreARole, "scoreA"},   {ScoreBRole, "scoreB"},
            {BeforeARole, "beforeA"}, {BeforeBRole, "beforeB"}, {EntryARole, "entryA"},
            {EntryBRole, "entryB"},   {CharsRole, "chars"}};
}

void TrailModel::show(std::span<const rules::TrailStep> steps, const rules::Format* format) {
    const std::size_t had = steps_.size();
    const bool samePrefix = [&] {
        const std::size_t common = std::min(had, steps.size());
        return std::equal(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(common),
                          steps_.begin());
    }();
    if (samePrefix && steps.size() == had) {
        settle(format);
        return;
    }
    const int first = static_cast<int>(std::min(had, steps.size()));
    const int headWas = headEnd();
    if (samePrefix && steps.size() > had) {
        beginInsertRows({}, first, static_cast<int>(steps.size()) - 1);
        steps_.insert(steps_.end(), steps.begin() + static_cast<std::ptrdiff_t>(had), steps.end());
        endInsertRows();
    } else if (samePrefix) {
        beginRemoveRows({}, first, static_cast<int>(had) - 1);
        steps_.resize(steps.size());
        endRemoveRows();
    } else {
        beginResetModel();
        steps_.assign(steps.begin(), steps.end());
        endResetModel();
    }
    emit countChanged();
    // Rows kept as they were keep the head as it was while it ends where it did: it ends
    // before the last row, so the rows added or taken away all lie past it.
    if (!samePrefix || headEnd() != headWas) emit headChanged();
    settle(format);
}

void TrailModel::settle(const rules::Format* format) {
    int highest = 1;
    for (const rules::TrailStep& step : steps_)
        highest = std::max({highest, step.score[0], step.score[1]});
    if (highest != highest_) {
        highest_ = highest;
        emit highestChanged();
    }
    const int interval = format != nullptr ? rules::intervalEntry(*format, steps_) : 0;
    if (interval != intervalEntry_) {
        intervalEntry_ = interval;
        emit intervalEntryChanged();
    }
}

}  // namespace courtmark
