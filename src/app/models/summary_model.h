#pragma once

#include <QtQml/qqmlregistration.h>
#include <array>

#include "statistics_model.h"
#include "trail_model.h"
#include "view_model.h"

namespace courtmark {

// A finished match's summary as its view reads it (`MatchSummary` in QML): the point trails
// of its sets as rows, each with the row of its interval, for the score graphs and the rally
// by rally trails, and the statistics of its log. The same model serves the scoreboard's
// summary, the history's and the shared picture: it reads the match the current screen shows,
// the match session's on the scoreboard, the opened match on the history. The texts stay on
// the labels the layouts name.
class SummaryModel : public ViewModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(MatchSummary)
    Q_PROPERTY(courtmark::StatisticsModel* statistics READ statistics CONSTANT)

  public:
    explicit SummaryModel(QObject* parent = nullptr);

    // The point trail of set `set` (1 to 3); null for another number.
    Q_INVOKABLE courtmark::TrailModel* trail(int set);
    // Its statistics: no rows while no summary is up, or for a match without a point.
    StatisticsModel* statistics() { return &statistics_; }

  protected:
    void read() override;

  private:
    void readStatistics(const stats::MatchStats* stats);

    std::array<TrailModel, 3> trails_;
    StatisticsModel statistics_;
};

}  // namespace courtmark
