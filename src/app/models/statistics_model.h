#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <vector>

#include "stats/statistics_texts.h"

namespace courtmark {

// A finished match's statistics as rows, one a figure: its label and either each side's
// value or the whole match's, as the core words them. Given by the summary's model.
class StatisticsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the summary")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        LabelRole = Qt::UserRole + 1,
        Team1Role,  // team 1's value; empty on a row of the whole match
        Team2Role,
        MatchRole,  // the match's value; empty on a row of the sides
    };

    explicit StatisticsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    // The rows now; the same rows again change nothing.
    void show(std::vector<stats::StatisticsRow> rows);

  signals:
    void countChanged();

  private:
    std::vector<stats::StatisticsRow> rows_;
};

}  // namespace courtmark
