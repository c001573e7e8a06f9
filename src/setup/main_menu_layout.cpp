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

// A pair of option buttons shows the record's value as chosen, so the screen agrees with
// what a match left unchanged would be played as (also after a fresh start of the screen
// that kept the record).
// Options look chosen where the record already holds their value, free otherwise.
void firstLook(std::initializer_list<std::pair<Element*, int>> options, int value) {
    for (const auto& [option, optionValue] : options) {
        const bool chosen = value == optionValue;
        option->setInteractable(!chosen);
        option->setOutline(chosen ? kOpaqueBlack : kFreeOption);
    }
}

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
    const MatchRecord& record = b.host().record();
    firstLook({{oneSet, setup::kOneSet}, {threeSets, setup::kThreeSets}}, record.get(key::set));
    firstLook({{elevenPoints, setup::kElevenPoints},
               {twentyOnePoints, setup::kTwentyOnePoints},
               {fifteenPoints, setup::kFifteenPoints}},
              record.get(key::noOfPoints));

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

    // The controller's fields, in its declared order.
    CM_FIELD(m, editText1, field1);
    CM_FIELD(m, editText2, field2);
    CM_FIELD(m, editTextd1, fieldd1);
    CM_FIELD(m, editTextd2, fieldd2);
    CM_FIELD(m, btnClickSound, sound);
    CM_FIELD(m, set1, oneSet);
    CM_FIELD(m, set3, threeSets);
    CM_FIELD(m, points15, elevenPoints);
    CM_FIELD(m, points25, twentyOnePoints);
    CM_FIELD(m, pointsTo15, fifteenPoints);
    CM_FIELD(m, confirmationScreen, confirmation);
    CM_FIELD(m, confirmationText, confirmationLabel);
    CM_FIELD(m, choice1Screentitle, choice1Title);
    CM_FIELD(m, choice2Screentitle, choice2Title);
    CM_FIELD(m, choice1Screen, choice1);
    CM_FIELD(m, choice2Screen, choice2);
    CM_FIELD(m, matchScreen, match);
    CM_FIELD(m, doublePlayerNameScreen, partners);
    CM_FIELD(m, tossScreen, toss);
    CM_FIELD(m, team1Position, position1.panel);
    CM_FIELD(m, team2Position, position2.panel);
    CM_FIELD(m, team1PositionTxt, position1.title);
    CM_FIELD(m, team2PositionTxt, position2.title);
    CM_FIELD(m, choice2ServeName, serve2.name);
    CM_FIELD(m, choice2ServeTick, serve2.tick);
    CM_FIELD(m, choice2ReceiverName, receive2.name);
    CM_FIELD(m, choice2ReceiverTick, receive2.tick);
    CM_FIELD(m, choice2CourtName, court2.name);
    CM_FIELD(m, choice2CourtTick, court2.tick);
    CM_FIELD(m, tossTeam1, tossName1);
    CM_FIELD(m, tossTeam2, tossName2);
    CM_FIELD(m, serve1Image, serve1);
    CM_FIELD(m, receive1Image, receive1);
    CM_FIELD(m, court1Image, court1);
    CM_FIELD(m, serve2Image, serve2.toggle);
    CM_FIELD(m, receive2Image, receive2.toggle);
    CM_FIELD(m, court2Image, court2.toggle);
    CM_FIELD(m, team1PositionLeft, position1.left);
    CM_FIELD(m, team1PositionRight, position1.right);
    CM_FIELD(m, team2PositionLeft, position2.left);
    CM_FIELD(m, team2PositionRight, position2.right);
    CM_FIELD(m, team1PositionOkbtn, position1.ok);
    CM_FIELD(m, team2PositionOkbtn, position2.ok);
    CM_FIELD(m, singleImage, singleToggle);
    CM_FIELD(m, doubleImage, doubleToggle);
    CM_FIELD(m, toss1Image, toss1Toggle);
    CM_FIELD(m, toss2Image, toss2Toggle);
    CM_FIELD(m, matchOkBtn, matchOk);
    CM_FIELD(m, doublePlayerOkBtn, partnersOk);
    CM_FIELD(m, tossOkBtn, tossOk);
    CM_FIELD(m, choice1OkBtn, choice1Ok);
    CM_FIELD(m, choice2OkBtn, choice2Ok);
    m.colour = kFreeOption;
    CM_FIELD(m, inter, ads);
    CM_FIELD(m, internetMenu, internet);
    CM_FIELD(m, internetOk, internetOkBtn);
    CM_FIELD(m, nameScreen, names);
    CM_FIELD(m, resumeScreen, resume);
    CM_FIELD(m, resumeNames, resumeNames);
    CM_FIELD(m, resumeFormat, resumeFormat);
    CM_FIELD(m, resumeScore, resumeScore);
    CM_FIELD(m, resumeSets, resumeSets);
    CM_FIELD(m, historyNotice, historyNotice);
    CM_FIELD(m, historyNoticeText, historyNoticeText);
    CM_FIELD(m, cardMove, cardMove);
    CM_FIELD(m, samePlayers, samePlayers);
    CM_FIELD(m, samePlayersText, samePlayersText);
    CM_FIELD(m, end1Screen, end1.panel);
    CM_FIELD(m, end1LeftImage, end1.left);
    CM_FIELD(m, end1RightImage, end1.right);
    CM_FIELD(m, end2Screen, end2.panel);
    CM_FIELD(m, end2LeftImage, end2.left);
    CM_FIELD(m, end2RightImage, end2.right);
    CM_FIELD(m, startFormat, startFormat);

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
