// Random presses, names and back keys at random instants through the set-up wizard, many
// seeded runs: after every frame exactly one card is visible, and a match that starts has a
// name on every court it shows.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "screens/app_screens.h"
#include "setup/manager_main_menu.h"
#include "shell/host.h"

namespace courtmark {
namespace {

void collect(Element& element, std::vector<Element*>& out) {
    out.push_back(&element);
    for (const auto& child : element.children()) collect(*child, out);
}

struct WizardRun {
    explicit WizardRun(unsigned seed)
        : rng(seed), host(platform.platform(), appScreens(), platform.matches()) {
        platform.setClock([this] { return host.time(); });
        host.record().reset();
        host.start("MainMenu");
    }

    manager_mainMenu& menu() {
        return *static_cast<manager_mainMenu*>(host.scene().findController("manager_mainMenu"));
    }

    int visibleCards() {
        manager_mainMenu& m = menu();
        int shown = 0;
        for (const Element* card :
             {m.names.screen, m.format.screen, m.names.partnersScreen, m.positions[0].screen,
              m.positions[1].screen, m.toss.screen, m.choices[0].screen, m.choices[1].screen})
            shown += card->visible() ? 1 : 0;
        return shown;
    }

    // What a finger can reach of the wizard's own buttons and fields right now.
    std::vector<Element*> reachable(ElementKind kind) {
        std::vector<Element*> all;
        collect(host.scene().root(), all);
        std::vector<Element*> out;
        for (Element* e : all) {
            if (e->kind() != kind || e->handlerName().rfind("manager_mainMenu.", 0) != 0) continue;
            // Leaving the app would end the run with nothing more to learn.
            if (e->handlerName() == "manager_mainMenu.confirmationYesClick") continue;
            if (host.scene().tapCheck(*e) == TapResult::Accepted) out.push_back(e);
        }
        return out;
    }

    template <class T>
    T* pick(const std::vector<T*>& from) {
        if (from.empty()) return nullptr;
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
    }

    // One random input, as between frames.
    void act() {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
        if (roll < 50) {
            if (Element* button = pick(reachable(ElementKind::Button))) host.tap(*button);
        } else if (roll < 62) {
            // Names as people type them; an emptied partner field is another matter (its
            // partner stays as stored before, which may be nothing).
            static const std::vector<std::string> names = {"ann", "bea", "cid", "dot", "eve"};
            if (Element* field = pick(reachable(ElementKind::InputField)))
                host.edit(*field, names[std::uniform_int_distribution<std::size_t>(0, 4)(rng)]);
        } else if (roll < 75) {
            platform.setBackHeld(true);
        } else if (roll < 88) {
            platform.setBackHeld(false);
        }
    }

    std::mt19937 rng;
    ScriptedPlatform platform;
    Host host;
};

TEST(SetupWizardRandomly, ShowsOneCardAfterEveryFrameAndStartsNoMatchWithBlankCourtNames) {
    constexpr unsigned kRuns = 400;
    unsigned started = 0;
    for (unsigned seed = 1; seed <= kRuns; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        WizardRun run(seed);
        bool done = false;
        for (int step = 0; step < 400 && !done; ++step) {
            run.act();
            const int frames = std::uniform_int_distribution<int>(1, 40)(run.rng);
            for (int f = 0; f < frames && !done; ++f) {
                run.host.frame(std::uniform_int_distribution<Micros>(5000, 40000)(run.rng));
                if (run.host.scene().name() == "GamePlay") {
                    ++started;
                    done = true;
                    Controller* board = run.host.scene().findController("gamePlayManager");
                    ASSERT_NE(board, nullptr);
                    for (const char* court :
                         {"team1nameLeft", "team1nameRight", "team2nameLeft", "team2nameRight"}) {
                        const Element* label = board->field(court);
                        ASSERT_NE(label, nullptr);
                        if (label->visible()) {
                            EXPECT_FALSE(label->text().empty())
                                << court << " blank in a match of kind "
                                << run.host.record().get(key::match);
                        }
                    }
                } else {
                    ASSERT_EQ(run.visibleCards(), 1) << "at " << run.host.time() << " us";
                }
            }
        }
    }
    // The runs must reach the scoreboard often enough to say something about it.
    EXPECT_GT(started, kRuns / 4);
}

}  // namespace
}  // namespace courtmark
