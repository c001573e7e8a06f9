#include "setup/main_menu_layout.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "history/history_link.h"
#include "record/match_record.h"
#include "setup/manager_main_menu.h"
#include "setup/setup_rules.h"
#include "share/share_layout.h"
#include "shell/screen_builder.h"
#include "text/app_texts.h"

namespace courtmark {

using setup::kNameLimit;

namespace {

// Outline of a match option that is still free to choose (slate blue-grey).
constexpr Colour kFreeOption{0.38f, 0.49f, 0.55f, 1.0f};

}  // namespace

void buildMainMenu(ScreenBuilder& b) {
    b.musicKeeper();
    Element& root = b.root();
    auto& m = b.controller<manager_mainMenu>(root);
    const auto button = [&](Element& parent, std::string_view handler) {
        return b.button(parent, m, handler);
    };
    // An OK starts hidden; the controller shows it once its card has a choice.
    const auto okButton = [&](Element& parent, std::string_view handler) {
        Element* ok = button(parent, handler);
        ok->hide();
        return ok;
    };
    // A button that carries the image toggle marking it as chosen.
    const auto option = [&](Element& parent, std::string_view handler, Element*& toggle) {
        Element* pressed = button(parent, handler);
        toggle = b.imageToggle(*pressed, false);
        return pressed;
    };

    Element* sound = b.sound(root);
    Element* ads = b.ads(root);

    // 1. Names.
    NameCards& names = m.names;
    names.screen = b.panel(root, true);
    for (std::size_t i = 0; i < 2; ++i)
        names.fields[i] =
            b.inputField(*names.screen, m, i == 0 ? "WhitePlayer" : "BlackPlayer", kNameLimit);
    Element* readyBtn = button(*names.screen, "OnReadyClick");
    // The last match's sides, a tap away; shown while the log holds a match.
    names.samePlayers = b.panel(*names.screen, false);
    names.samePlayersText = b.label(*names.samePlayers);
    Element* samePlayersBtn = button(*names.samePlayers, "SamePlayersClick");
    // Straight to the scoreboard, which asks the toss: the format it plays, and the button.
    names.startFormat = b.label(*names.screen);
    Element* startBtn = button(*names.screen, "StartClick");

    // Instead of the names, when a match was left in play: take it up, or begin anew.
    ResumeCard& resume = m.resume;
    resume.screen = b.panel(root, false);
    for (Element** label : {&resume.names, &resume.format, &resume.score, &resume.sets})
        *label = b.label(*resume.screen);
    Element* resumeBtn = button(*resume.screen, "ResumeClick");
    Element* newMatchBtn = button(*resume.screen, "NewMatchClick");

    // 2. Match type, sets and points.
    FormatCard& format = m.format;
    format.screen = b.panel(root, false);
    Element* singleMatchBtn = option(*format.screen, "singleMatchClick", format.single);
    Element* doubleMatchBtn = option(*format.screen, "doubleMatchClick", format.doubles);
    format.sets = {button(*format.screen, "OneSet"), button(*format.screen, "ThreeSet")};
    format.points = {button(*format.screen, "FifteenPoints"),
                     button(*format.screen, "TwentyFivePoints"),
                     button(*format.screen, "Points15Click")};
    format.ok = okButton(*format.screen, "MatchOkClick");
    // The options show the record's sets and points as chosen, so the screen agrees with what
    // a match left unchanged would be played as (also after a fresh start of the screen that
    // kept the record).
    format.freeOutline = kFreeOption;
    const MatchRecord& record = b.host().record();
    format.showSets(record.get(key::set));
    format.showPoints(record.get(key::noOfPoints));

    // 3. Partners (double match).
    names.partnersScreen = b.panel(root, false);
    for (std::size_t i = 0; i < 2; ++i)
        names.partners[i] = b.inputField(*names.partnersScreen, m,
                                         i == 0 ? "WhitePlayer2" : "BlackPlayer2", kNameLimit);
    names.partnersOk = okButton(*names.partnersScreen, "DoubleOkClick");

    // 4 and 5. Where each side's first-named player starts (double match).
    std::array<Element*, 2> leftBtn{};
    std::array<Element*, 2> rightBtn{};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string team = "team" + std::to_string(i + 1) + "Position";
        PositionCard& card = m.positions[i];
        card.screen = b.panel(root, false);
        card.title = b.label(*card.screen);
        leftBtn[i] = option(*card.screen, (team + "LeftClick"), card.left);
        rightBtn[i] = option(*card.screen, (team + "RightClick"), card.right);
        card.ok = okButton(*card.screen, (team + "OkClick"));
    }

    // 6. The toss: each side's button carries its mark and its name(s).
    TossCard& toss = m.toss;
    toss.screen = b.panel(root, false);
    std::array<Element*, 2> tossBtn{};
    for (std::size_t i = 0; i < 2; ++i) {
        tossBtn[i] =
            option(*toss.screen, i == 0 ? "Team1TossClick" : "Team2TossClick", toss.marks[i]);
        toss.names[i] = b.label(*tossBtn[i]);
    }
    toss.ok = okButton(*toss.screen, "TossOkClick");

    // 7 and 8. The toss winner's choice, then the other side's. On the second card each option
    // is a name and a tick box, offered or withdrawn together. On either, the end a side that
    // chose "court" takes, left or right of the umpire, offered while "court" is its choice.
    constexpr const char* kOptions[] = {"Serve", "Receiver", "Court"};
    std::array<std::array<Element*, 3>, 2> optionBtn{};
    std::array<std::array<Element*, 2>, 2> endBtn{};
    constexpr TextId kOfferTexts[] = {texts::kOfferServe, texts::kOfferReceive, texts::kOfferCourt};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string choice = "choice" + std::to_string(i + 1);
        ChoiceCard& card = m.choices[i];
        card.screen = b.panel(root, false);
        card.title = b.label(*card.screen);
        Element** toggles[] = {&card.serve, &card.receive, &card.court};
        for (std::size_t o = 0; o < 3; ++o) {
            Element* parent = card.screen;
            if (i == 1) {
                card.offers[o].name = b.label(*card.screen, kOfferTexts[o]);
                card.offers[o].tick = parent = b.panel(*card.screen, true);
            }
            optionBtn[i][o] = option(*parent, choice + kOptions[o] + "Click", *toggles[o]);
        }
        card.ok = okButton(*card.screen, (choice + "OkClick"));
        card.endScreen = b.panel(*card.screen, false);
        for (std::size_t e = 0; e < 2; ++e) {
            const char* side = e == 0 ? "Left" : "Right";
            endBtn[i][e] = option(*card.endScreen, choice + side + "EndClick", card.ends[e]);
        }
    }

    // The share-app and links menu; the view opens it as a sheet, so it stays shown here and
    // its controllers keep running while the sheet is closed.
    Element* linksMenu = b.panel(root, true);
    buildSocialLinks(b, *linksMenu);
    attachHistoryLink(b, *linksMenu);

    // Over the wizard: the leave question takes every tap while it is up; the offline notice
    // does not, so a match can be set up without a network.
    SetupNotices& notices = m.notices;
    notices.leave = b.panel(root, false);
    notices.leave->setModal(true);
    notices.leaveQuestion = b.label(*notices.leave, texts::kLeaveQuestion);
    Element* confirmationYesBtn = button(*notices.leave, "confirmationYesClick");
    Element* confirmationNoBtn = button(*notices.leave, "confirmationNoClick");

    notices.offline = b.panel(root, false);
    notices.offlineOk = button(*notices.offline, "InternetOkClick");

    // Shown while a card move waits: the cards take no press until it is done.
    Element* cardMove = b.panel(root, false);

    // The notice that the history could not be read: it takes every tap while it is up, as
    // its view does, and the back key is its OK.
    notices.history = b.panel(root, false);
    notices.history->setModal(true);
    notices.historyText = b.label(*notices.history);
    Element* historyNoticeOk = button(*notices.history, "HistoryNoticeOkClick");
    notices.history->setBackButton(historyNoticeOk);

    // Every element the scene knows, named under the controller in the order it has always
    // listed them.
    const std::pair<const char*, Element*> named[] = {
        {"editText1", names.fields[0]},
        {"editText2", names.fields[1]},
        {"editTextd1", names.partners[0]},
        {"editTextd2", names.partners[1]},
        {"btnClickSound", m.btnClickSound = sound},
        {"set1", format.sets[0]},
        {"set3", format.sets[1]},
        {"points15", format.points[0]},
        {"points25", format.points[1]},
        {"pointsTo15", format.points[2]},
        {"confirmationScreen", notices.leave},
        {"confirmationText", notices.leaveQuestion},
        {"choice1Screentitle", m.choices[0].title},
        {"choice2Screentitle", m.choices[1].title},
        {"choice1Screen", m.choices[0].screen},
        {"choice2Screen", m.choices[1].screen},
        {"matchScreen", format.screen},
        {"doublePlayerNameScreen", names.partnersScreen},
        {"tossScreen", toss.screen},
        {"team1Position", m.positions[0].screen},
        {"team2Position", m.positions[1].screen},
        {"team1PositionTxt", m.positions[0].title},
        {"team2PositionTxt", m.positions[1].title},
        {"choice2ServeName", m.choices[1].offers[0].name},
        {"choice2ServeTick", m.choices[1].offers[0].tick},
        {"choice2ReceiverName", m.choices[1].offers[1].name},
        {"choice2ReceiverTick", m.choices[1].offers[1].tick},
        {"choice2CourtName", m.choices[1].offers[2].name},
        {"choice2CourtTick", m.choices[1].offers[2].tick},
        {"tossTeam1", toss.names[0]},
        {"tossTeam2", toss.names[1]},
        {"serve1Image", m.choices[0].serve},
        {"receive1Image", m.choices[0].receive},
        {"court1Image", m.choices[0].court},
        {"serve2Image", m.choices[1].serve},
        {"receive2Image", m.choices[1].receive},
        {"court2Image", m.choices[1].court},
        {"team1PositionLeft", m.positions[0].left},
        {"team1PositionRight", m.positions[0].right},
        {"team2PositionLeft", m.positions[1].left},
        {"team2PositionRight", m.positions[1].right},
        {"team1PositionOkbtn", m.positions[0].ok},
        {"team2PositionOkbtn", m.positions[1].ok},
        {"singleImage", format.single},
        {"doubleImage", format.doubles},
        {"toss1Image", toss.marks[0]},
        {"toss2Image", toss.marks[1]},
        {"matchOkBtn", format.ok},
        {"doublePlayerOkBtn", names.partnersOk},
        {"tossOkBtn", toss.ok},
        {"choice1OkBtn", m.choices[0].ok},
        {"choice2OkBtn", m.choices[1].ok},
        {"inter", m.inter = ads},
        {"internetMenu", notices.offline},
        {"internetOk", notices.offlineOk},
        {"nameScreen", names.screen},
        {"resumeScreen", resume.screen},
        {"resumeNames", resume.names},
        {"resumeFormat", resume.format},
        {"resumeScore", resume.score},
        {"resumeSets", resume.sets},
        {"historyNotice", notices.history},
        {"historyNoticeText", notices.historyText},
        {"cardMove", m.cardMove = cardMove},
        {"samePlayers", names.samePlayers},
        {"samePlayersText", names.samePlayersText},
        {"end1Screen", m.choices[0].endScreen},
        {"end1LeftImage", m.choices[0].ends[0]},
        {"end1RightImage", m.choices[0].ends[1]},
        {"end2Screen", m.choices[1].endScreen},
        {"end2LeftImage", m.choices[1].ends[0]},
        {"end2RightImage", m.choices[1].ends[1]},
        {"startFormat", names.startFormat},
        // The buttons that make each choice and answer the questions, and the menu's panel.
        {"readyBtn", readyBtn},
        {"samePlayersBtn", samePlayersBtn},
        {"startBtn", startBtn},
        {"end1LeftBtn", endBtn[0][0]},
        {"end1RightBtn", endBtn[0][1]},
        {"end2LeftBtn", endBtn[1][0]},
        {"end2RightBtn", endBtn[1][1]},
        {"resumeBtn", resumeBtn},
        {"newMatchBtn", newMatchBtn},
        {"historyNoticeOk", historyNoticeOk},
        {"singleMatchBtn", singleMatchBtn},
        {"doubleMatchBtn", doubleMatchBtn},
        {"team1PositionLeftBtn", leftBtn[0]},
        {"team1PositionRightBtn", rightBtn[0]},
        {"team2PositionLeftBtn", leftBtn[1]},
        {"team2PositionRightBtn", rightBtn[1]},
        {"team1TossBtn", tossBtn[0]},
        {"team2TossBtn", tossBtn[1]},
        {"choice1ServeBtn", optionBtn[0][0]},
        {"choice1ReceiverBtn", optionBtn[0][1]},
        {"choice1CourtBtn", optionBtn[0][2]},
        {"choice2ServeBtn", optionBtn[1][0]},
        {"choice2ReceiverBtn", optionBtn[1][1]},
        {"choice2CourtBtn", optionBtn[1][2]},
        {"confirmationYesBtn", confirmationYesBtn},
        {"confirmationNoBtn", confirmationNoBtn},
        {"linksMenu", linksMenu},
    };
    for (const auto& [field, element] : named) m.expose(field, element);
}

}  // namespace courtmark
