#include "wizard_model.h"

#include <algorithm>
#include <span>

#include "record/match_record.h"
#include "setup/manager_main_menu.h"
#include "shell/host.h"

namespace courtmark {

namespace {

using Step = WizardModel::Step;
using Choice = WizardModel::Choice;

// The wizard's cards in order; a single match skips the partners and the positions.
constexpr Step kSingleSteps[] = {Step::Names, Step::Match, Step::Toss, Step::FirstChoice,
                                 Step::SecondChoice};
constexpr Step kDoubleSteps[] = {Step::Names,         Step::Match,         Step::Partners,
                                 Step::Team1Position, Step::Team2Position, Step::Toss,
                                 Step::FirstChoice,   Step::SecondChoice};

// A card of the wizard, its panel, and the OK that takes it on (null where it always shows).
struct Card {
    Step step;
    Element* panel;
    Element* ok;
};

Choice choiceOf(const ChoiceCard& card) {
    switch (card.chosen()) {
        case value::kChoseServe:
            return Choice::Serve;
        case value::kChoseReceive:
            return Choice::Receive;
        case value::kChoseCourt:
            return Choice::Court;
        default:
            return Choice::NoChoice;
    }
}

}  // namespace

WizardModel::WizardModel(QObject* parent) : ViewModel(parent) {}

void WizardModel::read() {
    Host* h = host();
    if (h == nullptr) return;
    auto* menu = dynamic_cast<manager_mainMenu*>(h->scene().findController("manager_mainMenu"));
    if (menu == nullptr) return;
    const manager_mainMenu& m = *menu;

    // The resume card comes before the wizard; of the wizard's cards, the one that is up.
    const Card cards[] = {
        {Step::Resume, m.resume.screen, nullptr},
        {Step::Names, m.names.screen, nullptr},
        {Step::Match, m.format.screen, m.format.ok},
        {Step::Partners, m.names.partnersScreen, m.names.partnersOk},
        {Step::Team1Position, m.positions[0].screen, m.positions[0].ok},
        {Step::Team2Position, m.positions[1].screen, m.positions[1].ok},
        {Step::Toss, m.toss.screen, m.toss.ok},
        {Step::FirstChoice, m.choices[0].screen, m.choices[0].ok},
        {Step::SecondChoice, m.choices[1].screen, m.choices[1].ok},
    };
    const Card* up = m.resume.screen->shown() ? &cards[0] : nullptr;
    for (const Card& card : cards)
        if (up != &cards[0] && card.panel->shown()) up = &card;
    const bool doubles = m.format.doubles->enabled();
    const Step step = up != nullptr ? up->step : Step::NoStep;
    const std::span<const Step> order =
        doubles ? std::span<const Step>(kDoubleSteps) : std::span<const Step>(kSingleSteps);
    const auto at = std::find(order.begin(), order.end(), step);
    const int index = at != order.end() ? static_cast<int>(at - order.begin()) : 0;
    if (step != step_ || index != stepIndex_ || doubles != doubles_) {
        step_ = step;
        stepIndex_ = index;
        // The count of cards follows the kind of match.
        if (doubles != doubles_) {
            doubles_ = doubles;
            emit formatChanged();
        }
        emit stepChanged();
    }

    const MatchRecord& record = h->record();
    const int sets = record.get(key::set);
    const int points = record.get(key::noOfPoints);
    if (sets != sets_ || points != points_) {
        sets_ = sets;
        points_ = points;
        emit formatChanged();
    }

    const std::array<QString, 4> names{QString::fromStdString(m.names.fields[0]->text()),
                                       QString::fromStdString(m.names.fields[1]->text()),
                                       QString::fromStdString(m.names.partners[0]->text()),
                                       QString::fromStdString(m.names.partners[1]->text())};
    update(this, names_, names, &WizardModel::namesChanged);

    const int toss = m.toss.marked();
    const std::array<Choice, 2> choices{choiceOf(m.choices[0]), choiceOf(m.choices[1])};
    if (toss != tossWinner_ || choices != choices_) {
        tossWinner_ = toss;
        choices_ = choices;
        emit tossChanged();
    }

    update(this, canGoOn_, up != nullptr && (up->ok == nullptr || up->ok->shown()),
           &WizardModel::canGoOnChanged);
    update(this, moving_, m.cardMove->shown(), &WizardModel::movingChanged);
}

}  // namespace courtmark
