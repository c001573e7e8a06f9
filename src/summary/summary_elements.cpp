#include "summary/summary_elements.h"

#include "share/share_layout.h"
#include "shell/screen_builder.h"
#include "text/summary_texts.h"

namespace courtmark {

SummaryElements buildSummary(ScreenBuilder& b, Controller& owner, const SummaryPlaces& at,
                             const SummaryButtons& buttons) {
    SummaryElements e;
    Element& panel = *at.panel;
    e.panel = at.panel;
    e.result = owner.expose("finalResult", b.label(panel));
    e.date = owner.expose("setAndDate", b.label(panel));
    e.between = owner.expose("matchBetween", b.label(panel));
    e.kind = owner.expose("matchSingleOrDouble", b.label(panel));
    e.toss = owner.expose("tossOwnBy", b.label(panel));
    e.sideNames[0] = owner.expose("team1Name", b.label(*at.sides));
    e.sideNames[1] = owner.expose("team2Name", b.label(*at.sides));
    e.format = owner.expose("finalResultScreen", b.label(*at.sides));
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        SetRecordElements& s = e.sets[static_cast<std::size_t>(i)];
        s.graphInterval = owner.expose("graphInterval" + n, b.label(panel));
        s.panel = owner.expose("set" + n, b.panel(*at.sets, false));
        s.score = owner.expose("scoreShare" + n, b.label(*s.panel));
        s.duration = owner.expose("TimeDisplaySet" + n, b.label(*s.panel));
        s.trailA = owner.expose("finalSet" + n + "AScore", b.label(*s.panel));
        s.trailB = owner.expose("finalSet" + n + "BScore", b.label(*s.panel));
    }
    e.backButton =
        owner.expose(std::string(buttons.backName), b.button(panel, owner, buttons.back));
    e.shareButton = owner.expose("shareBtnOnFinal", b.button(panel, owner, buttons.share));
    e.rematchButton = owner.expose("rematchBtn", b.button(panel, owner, buttons.rematch));

    e.shareDetails = owner.expose("shareDetails", b.panel(b.root(), false));
    e.shareDetails->setModal(true);
    attachShareAppScore(b, *e.shareDetails, *e.backButton, *e.shareButton);
    return e;
}

SummaryContent summaryOf(const MatchSetup& setup) {
    SummaryContent content;
    for (std::size_t i = 0; i < 2; ++i)
        content.sides[i] = sideName(setup.kind, setup.name[i], setup.partner[i]);
    content.kind = setup.kind;
    content.sets = setup.sets;
    content.points = setup.points;
    content.toss = setup.toss;
    content.choice = setup.choice;
    content.format = rules::formatFor(setup.points, setup.sets);
    return content;
}

void showSummary(const SummaryElements& e, const SummaryContent& match) {
    e.result->setText(match.result);
    e.date->setText(match.date);
    e.between->setText(
        matchBetween(match.sides[0], match.sides[1], match.setsWon[0], match.setsWon[1]));
    e.kind->setText(matchKind(match.kind).value_or(Message()));
    e.format->setText(matchDescription(match.sets, match.points).value_or(Message()));
    std::optional<Message> toss;
    if (match.toss == 1 || match.toss == 2)
        toss = tossLine(match.sides[static_cast<std::size_t>(match.toss - 1)], match.choice);
    e.toss->setText(toss.value_or(Message()));
    for (std::size_t side = 0; side < 2; ++side) e.sideNames[side]->setText(match.sides[side]);

    for (std::size_t n = 0; n < 3; ++n) {
        const SetRecordElements& s = e.sets[n];
        const std::array<std::string, 2>& trail = match.trails[n];
        const int interval =
            match.format ? rules::intervalEntry(*match.format, trail[0], trail[1]) : 0;
        s.graphInterval->setText(interval > 0 ? std::to_string(interval) : std::string());
        if (!match.records) continue;
        const std::optional<SummarySet>& set = (*match.records)[n];
        s.panel->setShown(set.has_value());
        s.score->setText(set ? set->score : std::string());
        s.duration->setText(set ? set->duration : std::string());
        s.trailA->setText(set ? set->trail[0] : std::string());
        s.trailB->setText(set ? set->trail[1] : std::string());
    }
}

}  // namespace courtmark
