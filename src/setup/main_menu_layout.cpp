#include "setup/main_menu_layout.h"

#include "history/history_link.h"
#include "record/match_record.h"
#include "setup/manager_main_menu.h"
#include "setup/setup_rules.h"
#include "share/share_layout.h"
#include "shell/screen_builder.h"
#include "text/app_texts.h"

namespace courtmark {

namespace {

// Outline of a match option that is still free to choose (slate blue-grey).
constexpr Colour kFreeOption{0.38f, 0.49f, 0.55f, 1.0f};

}  // namespace

void buildMainMenu(ScreenBuilder& b) {
    b.musicKeeper();
    Element& root = b.root();
    auto& m = b.controller<manager_mainMenu>(root);
    const auto button = [&](Element& parent, const char* handler) {
        return b.button(parent, m, handler);
    };
    // An OK starts hidden; the controller shows it once its panel has a choice.
    const auto okButton = [&](Element& parent, const char* handler) {
        Element* ok = button(parent, handler);
        ok->hide();
        return ok;
    };
    // A button that carries the image toggle marking it as chosen.
    const auto option = [&](Element& parent, const char* handler, Element*& toggle) {
        Element* pressed = button(parent, handler);
        toggle = b.imageToggle(*pressed, false);
        return pressed;
    };

    Element* sound = b.sound(root);
    Element* ads = b.ads(root);

    // 1. Names.
    Element* names = b.panel(root, true);
    Element* field1 = b.inputField(*names, m, "WhitePlayer", setup::kNameLimit);
    Element* field2 = b.inputField(*names, m, "BlackPlayer", setup::kNameLimit);
    Element* readyBtn = button(*names, "OnReadyClick");
    // The last match's sides, a tap away; shown while the log holds a match.
    Element* samePlayers = b.panel(*names, false);
    Element* samePlayersText = b.label(*samePlayers);
    Element* samePlayersBtn = button(*samePlayers, "SamePlayersClick");
    // Straight to the scoreboard, which asks the toss: the format it plays, and the button.
    Element* startFormat = b.label(*names);
    Element* startBtn = button(*names, "StartClick");

    // Instead of the names, when a match was left in play: take it up, or begin anew.
    Element* resume = b.panel(root, false);
    Element* resumeNames = b.label(*resume);
    Element* resumeFormat = b.label(*resume);
    Element* resumeScore = b.label(*resume);
    Element* resumeSets = b.label(*resume);
    Element* resumeBtn = button(*resume, "ResumeClick");
    Element* newMatchBtn = button(*resume, "NewMatchClick");

    // 2. Match type, sets and points.
    Element* match = b.panel(root, false);
    Element* singleToggle = nullptr;
    Element* doubleToggle = nullptr;
    Element* singleMatchBtn = option(*match, "singleMatchClick", singleToggle);
    Element* doubleMatchBtn = option(*match, "doubleMatchClick", doubleToggle);
    Element* oneSet = button(*match, "OneSet");
    Element* threeSets = button(*match, "ThreeSet");
    Element* elevenPoints = button(*match, "FifteenPoints");
    Element* twentyOnePoints = button(*match, "TwentyFivePoints");
    Element* fifteenPoints = button(*match, "Points15Click");
    Element* matchOk = okButton(*match, "MatchOkClick");

    // 3. Partners (double match).
    Element* partners = b.panel(root, false);
    Element* fieldd1 = b.inputField(*partners, m, "WhitePlayer2", setup::kNameLimit);
    Element* fieldd2 = b.inputField(*partners, m, "BlackPlayer2", setup::kNameLimit);
    Element* partnersOk = okButton(*partners, "DoubleOkClick");

    // 4 and 5. Where each side's first-named player starts (double match).
    struct PositionPanel {
        Element* panel;
        Element* title;
        Element* left;
        Element* right;
        Element* leftBtn;
        Element* rightBtn;
        Element* ok;
    };
    const auto positionPanel = [&](const char* leftHandler, const char* rightHandler,
                                   const char* okHandler) {
        PositionPanel p{};
        p.panel = b.panel(root, false);
        p.title = b.label(*p.panel);
        p.leftBtn = option(*p.panel, leftHandler, p.left);
        p.rightBtn = option(*p.panel, rightHandler, p.right);
        p.ok = okButton(*p.panel, okHandler);
        return p;
    };
    const PositionPanel position1 =
        positionPanel("team1PositionLeftClick", "team1PositionRightClick", "team1PositionOkClick");
    const PositionPanel position2 =
        positionPanel("team2PositionLeftClick", "team2PositionRightClick", "team2PositionOkClick");

    // 6. The toss: each side's button carries its mark and its name(s).
    Element* toss = b.panel(root, false);
    Element* toss1Toggle = nullptr;
    Element* toss2Toggle = nullptr;
    Element* team1TossBtn = option(*toss, "Team1TossClick", toss1Toggle);
    Element* tossName1 = b.label(*team1TossBtn);
    Element* team2TossBtn = option(*toss, "Team2TossClick", toss2Toggle);
    Element* tossName2 = b.label(*team2TossBtn);
    Element* tossOk = okButton(*toss, "TossOkClick");

    // The end a side that chose "court" takes, left or right of the umpire: offered on its
    // card while "court" is its choice.
    struct EndChoice {
        Element* panel;
        Element* left;
        Element* right;
        Element* leftBtn;
        Element* rightBtn;
    };
    const auto endChoice = [&](Element& card, const char* leftHandler, const char* rightHandler) {
        EndChoice e{};
        e.panel = b.panel(card, false);
        e.leftBtn = option(*e.panel, leftHandler, e.left);
        e.rightBtn = option(*e.panel, rightHandler, e.right);
        return e;
    };

    // 7. The toss winner's choice.
    Element* choice1 = b.panel(root, false);
    Element* choice1Title = b.label(*choice1);
    Element* serve1 = nullptr;
    Element* receive1 = nullptr;
    Element* court1 = nullptr;
    Element* choice1ServeBtn = option(*choice1, "choice1ServeClick", serve1);
    Element* choice1ReceiverBtn = option(*choice1, "choice1ReceiverClick", receive1);
    Element* choice1CourtBtn = option(*choice1, "choice1CourtClick", court1);
    Element* choice1Ok = okButton(*choice1, "choice1OkClick");
    const EndChoice end1 = endChoice(*choice1, "choice1LeftEndClick", "choice1RightEndClick");

    // 8. The other side's choice: each option is a name and a tick box, offered or withdrawn
    // together.
    Element* choice2 = b.panel(root, false);
    Element* choice2Title = b.label(*choice2);
    struct Offer {
        Element* name;
        Element* tick;
        Element* pressed;
        Element* toggle;
    };
    const auto offer = [&](TextId text, const char* handler) {
        Offer o{};
        o.name = b.label(*choice2, text);
        o.tick = b.panel(*choice2, true);
        o.pressed = option(*o.tick, handler, o.toggle);
        return o;
    };
    const Offer serve2 = offer(texts::kOfferServe, "choice2ServeClick");
    const Offer receive2 = offer(texts::kOfferReceive, "choice2ReceiverClick");
    const Offer court2 = offer(texts::kOfferCourt, "choice2CourtClick");
    Element* choice2Ok = okButton(*choice2, "choice2OkClick");
    const EndChoice end2 = endChoice(*choice2, "choice2LeftEndClick", "choice2RightEndClick");

    // The share-app and links menu; the view opens it as a sheet, so it stays shown here and
    // its controllers keep running while the sheet is closed.
    Element* linksMenu = b.panel(root, true);
    buildSocialLinks(b, *linksMenu);
    attachHistoryLink(b, *linksMenu);

    // Over the wizard: the leave confirmation takes every tap while it is up; the internet
    // notice does not, so a match can be set up without a network.
    Element* confirmation = b.panel(root, false);
    confirmation->setModal(true);
    Element* confirmationLabel = b.label(*confirmation, texts::kLeaveQuestion);
    Element* confirmationYesBtn = button(*confirmation, "confirmationYesClick");
    Element* confirmationNoBtn = button(*confirmation, "confirmationNoClick");

    Element* internet = b.panel(root, false);
    Element* internetOkBtn = button(*internet, "InternetOkClick");

    // Shown while a card move waits: the cards take no press until it is done.
    Element* cardMove = b.panel(root, false);

    // The notice that the history could not be read: it takes every tap while it is up, as
    // its view does, and the back key is its OK.
    Element* historyNotice = b.panel(root, false);
    historyNotice->setModal(true);
    Element* historyNoticeText = b.label(*historyNotice);
    Element* historyNoticeOk = button(*historyNotice, "HistoryNoticeOkClick");
    historyNotice->setBackButton(historyNoticeOk);

    // The parts' elements, named under the controller in the order the scene has always
    // listed them.
    const auto name = [&m](const char* field, Element* element) {
        return m.expose(field, element);
    };
    NameCards& n = m.names;
    FormatCard& f = m.format;
    std::array<PositionCard, 2>& p = m.positions;
    TossCard& t = m.toss;
    ChoiceCard& c1 = m.choices[0];
    ChoiceCard& c2 = m.choices[1];
    ResumeCard& r = m.resume;
    SetupNotices& notices = m.notices;
    n.names[0] = name("editText1", field1);
    n.names[1] = name("editText2", field2);
    n.partners[0] = name("editTextd1", fieldd1);
    n.partners[1] = name("editTextd2", fieldd2);
    CM_FIELD(m, btnClickSound, sound);
    f.sets[0] = name("set1", oneSet);
    f.sets[1] = name("set3", threeSets);
    f.points[0] = name("points15", elevenPoints);
    f.points[1] = name("points25", twentyOnePoints);
    f.points[2] = name("pointsTo15", fifteenPoints);
    notices.leave = name("confirmationScreen", confirmation);
    notices.leaveQuestion = name("confirmationText", confirmationLabel);
    c1.title = name("choice1Screentitle", choice1Title);
    c2.title = name("choice2Screentitle", choice2Title);
    c1.screen = name("choice1Screen", choice1);
    c2.screen = name("choice2Screen", choice2);
    f.screen = name("matchScreen", match);
    n.partnersScreen = name("doublePlayerNameScreen", partners);
    t.screen = name("tossScreen", toss);
    p[0].screen = name("team1Position", position1.panel);
    p[1].screen = name("team2Position", position2.panel);
    p[0].title = name("team1PositionTxt", position1.title);
    p[1].title = name("team2PositionTxt", position2.title);
    c2.offers[0] = {name("choice2ServeName", serve2.name), name("choice2ServeTick", serve2.tick)};
    c2.offers[1] = {name("choice2ReceiverName", receive2.name),
                    name("choice2ReceiverTick", receive2.tick)};
    c2.offers[2] = {name("choice2CourtName", court2.name), name("choice2CourtTick", court2.tick)};
    t.names[0] = name("tossTeam1", tossName1);
    t.names[1] = name("tossTeam2", tossName2);
    c1.serve = name("serve1Image", serve1);
    c1.receive = name("receive1Image", receive1);
    c1.court = name("court1Image", court1);
    c2.serve = name("serve2Image", serve2.toggle);
    c2.receive = name("receive2Image", receive2.toggle);
    c2.court = name("court2Image", court2.toggle);
    p[0].left = name("team1PositionLeft", position1.left);
    p[0].right = name("team1PositionRight", position1.right);
    p[1].left = name("team2PositionLeft", position2.left);
    p[1].right = name("team2PositionRight", position2.right);
    p[0].ok = name("team1PositionOkbtn", position1.ok);
    p[1].ok = name("team2PositionOkbtn", position2.ok);
    f.single = name("singleImage", singleToggle);
    f.doubles = name("doubleImage", doubleToggle);
    t.marks[0] = name("toss1Image", toss1Toggle);
    t.marks[1] = name("toss2Image", toss2Toggle);
    f.ok = name("matchOkBtn", matchOk);
    n.partnersOk = name("doublePlayerOkBtn", partnersOk);
    t.ok = name("tossOkBtn", tossOk);
    c1.ok = name("choice1OkBtn", choice1Ok);
    c2.ok = name("choice2OkBtn", choice2Ok);
    CM_FIELD(m, inter, ads);
    notices.offline = name("internetMenu", internet);
    notices.offlineOk = name("internetOk", internetOkBtn);
    n.screen = name("nameScreen", names);
    r.screen = name("resumeScreen", resume);
    r.names = name("resumeNames", resumeNames);
    r.format = name("resumeFormat", resumeFormat);
    r.score = name("resumeScore", resumeScore);
    r.sets = name("resumeSets", resumeSets);
    notices.history = name("historyNotice", historyNotice);
    notices.historyText = name("historyNoticeText", historyNoticeText);
    CM_FIELD(m, cardMove, cardMove);
    n.samePlayers = name("samePlayers", samePlayers);
    n.samePlayersText = name("samePlayersText", samePlayersText);
    c1.endScreen = name("end1Screen", end1.panel);
    c1.ends[0] = name("end1LeftImage", end1.left);
    c1.ends[1] = name("end1RightImage", end1.right);
    c2.endScreen = name("end2Screen", end2.panel);
    c2.ends[0] = name("end2LeftImage", end2.left);
    c2.ends[1] = name("end2RightImage", end2.right);
    n.startFormat = name("startFormat", startFormat);

    // The match card shows the record's sets and points as chosen, so the screen agrees with
    // what a match left unchanged would be played as (also after a fresh start of the screen
    // that kept the record).
    f.freeOutline = kFreeOption;
    const MatchRecord& record = b.host().record();
    f.showSets(record.get(key::set));
    f.showPoints(record.get(key::noOfPoints));

    // What the fields leave implied: the buttons that make each choice and answer the
    // confirmation, and the menu's panel.
    m.expose("readyBtn", readyBtn);
    m.expose("samePlayersBtn", samePlayersBtn);
    m.expose("startBtn", startBtn);
    m.expose("end1LeftBtn", end1.leftBtn);
    m.expose("end1RightBtn", end1.rightBtn);
    m.expose("end2LeftBtn", end2.leftBtn);
    m.expose("end2RightBtn", end2.rightBtn);
    m.expose("resumeBtn", resumeBtn);
    m.expose("newMatchBtn", newMatchBtn);
    m.expose("historyNoticeOk", historyNoticeOk);
    m.expose("singleMatchBtn", singleMatchBtn);
    m.expose("doubleMatchBtn", doubleMatchBtn);
    m.expose("team1PositionLeftBtn", position1.leftBtn);
    m.expose("team1PositionRightBtn", position1.rightBtn);
    m.expose("team2PositionLeftBtn", position2.leftBtn);
    m.expose("team2PositionRightBtn", position2.rightBtn);
    m.expose("team1TossBtn", team1TossBtn);
    m.expose("team2TossBtn", team2TossBtn);
    m.expose("choice1ServeBtn", choice1ServeBtn);
    m.expose("choice1ReceiverBtn", choice1ReceiverBtn);
    m.expose("choice1CourtBtn", choice1CourtBtn);
    m.expose("choice2ServeBtn", serve2.pressed);
    m.expose("choice2ReceiverBtn", receive2.pressed);
    m.expose("choice2CourtBtn", court2.pressed);
    m.expose("confirmationYesBtn", confirmationYesBtn);
    m.expose("confirmationNoBtn", confirmationNoBtn);
    m.expose("linksMenu", linksMenu);
}

}  // namespace courtmark
