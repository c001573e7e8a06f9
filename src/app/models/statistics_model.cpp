#include "statistics_model.h"

#include <QString>

namespace courtmark {

StatisticsModel::StatisticsModel(QObject* parent) : QAbstractListModel(parent) {}

int StatisticsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant StatisticsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const stats::StatisticsRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case LabelRole:
            return QString::fromStdString(row.label);
        case Team1Role:
            return QString::fromStdString(row.sides[0]);
        case Team2Role:
            return QString::fromStdString(row.sides[1]);
        case MatchRole:
            return QString::fromStdString(row.match);
        default:
            return {};
    }
}

QHash<int, QByteArray> StatisticsModel::roleNames() const {
    return {{LabelRole, "label"}, {Team1Role, "team1"}, {Team2Role, "team2"}, {MatchRole, "match"}};
}

void StatisticsModel::show(std::vector<stats::StatisticsRow> rows) {
    if (rows == rows_) return;
    const bool counted = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (counted) emit countChanged();
}

}  // namespace courtmark
