// Links from a user's settings file: which are taken, and that a refused one leaves the
// shipped link, which is then what the links menu opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_platform.h"
#include "platform/settings.h"
#include "screens/app_screens.h"
#include "shell/host.h"

namespace courtmark {
namespace {

struct LinkCase {
    const char* link;
    bool onDesktop;
    bool onPhone;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << '"' << c.link << '"';
}

class UserLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(UserLink, IsTakenOnlyWhereItMayBeOpened) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(acceptedLink(c.link, LinkTarget::Desktop), c.onDesktop);
    EXPECT_EQ(acceptedLink(c.link, LinkTarget::Phone), c.onPhone);

    // The same value from a user's file: taken, or the shipped link stays.
    const Settings shipped = Settings::shipped();
    for (const LinkTarget target : {LinkTarget::Desktop, LinkTarget::Phone}) {
        const bool taken = target == LinkTarget::Desktop ? c.onDesktop : c.onPhone;
        Settings settings = shipped;
        settings.apply(std::string("[courtmark]\nfacebookLink = ") + c.link + "\n", target);
        EXPECT_EQ(settings.facebookLink, taken ? std::string(c.link) : shipped.facebookLink);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserLink,
    ::testing::Values(
        LinkCase{"https://example.com/courtmark", true, true},
        LinkCase{"http://example.com", true, true},
        // Schemes are read without regard to case; queries, fragments and escapes are links.
        LinkCase{"HTTPS://Example.com/a?q=b%20c&d=%C3%A9#top", true, true},
        // The store's own links open only where the store is.
        LinkCase{"market://details?id=app.courtmark.scorer", false, true},
        LinkCase{"javascript:alert(1)", false, false}, LinkCase{"file:///etc/passwd", false, false},
        LinkCase{"ftp://example.com/app", false, false},
        LinkCase{"data:text/html,<b>x</b>", false, false},
        LinkCase{"intent://details#Intent;end", false, false},
        // Read as options by the program a desktop hands links to.
        LinkCase{"-option", false, false}, LinkCase{"--help", false, false},
        LinkCase{"", false, false}, LinkCase{"www.example.com/courtmark", false, false},
        LinkCase{"/courtmark", false, false}, LinkCase{"//example.com/courtmark", false, false},
        LinkCase{"https://", false, false}, LinkCase{"https:///etc/passwd", false, false},
        LinkCase{"http:example.com", false, false},
        // Blanks, controls, quotes and broken escapes: a link is written encoded.
        LinkCase{"https://example.com/a b", false, false},
        LinkCase{"https://example.com/a\tb", false, false},
        LinkCase{"https://example.com/\"-x\"", false, false},
        LinkCase{"https://example.com/%zz", false, false},
        LinkCase{"https://example.com/%4", false, false},
        LinkCase{"https://example.com/é", false, false}));

// A whole file of bad links: each stays as shipped, while the placement, no link, is taken.
TEST(UserSettings, ARefusedLinkLeavesTheShippedOneForTheLinksMenu) {
    const Settings shipped = Settings::shipped();
    Settings settings = shipped;
    settings.apply(
        "[courtmark]\n"
        "adPlacementId = mine\n"
        "storePageLink = -option\n"
        "storeSearchLink =\n"
        "facebookLink = javascript:alert(1)\n"
        "twitterLink = file:///etc/passwd\n"
        "googlePlusLink = ftp://example.com\n"
        "instagramLink = https://example.com/mine\n",
        LinkTarget::Desktop);
    EXPECT_EQ(settings.adPlacementId, "mine");
    EXPECT_EQ(settings.storePageLink, shipped.storePageLink);
    EXPECT_EQ(settings.storeSearchLink, shipped.storeSearchLink);
    EXPECT_EQ(settings.facebookLink, shipped.facebookLink);
    EXPECT_EQ(settings.twitterLink, shipped.twitterLink);
    EXPECT_EQ(settings.googlePlusLink, shipped.googlePlusLink);
    EXPECT_EQ(settings.instagramLink, "https://example.com/mine");

    ScriptedPlatform platform(settings);
    Host host(platform.platform(), appScreens(), platform.matches());
    platform.setClock([&host] { return host.time(); });
    host.record().reset();
    host.start("MainMenu");
    Controller* links = host.scene().findController("socialShare");
    ASSERT_NE(links, nullptr);
    for (const char* handler : {"OnRateClick", "facebookClick", "instagramClick"}) {
        ASSERT_TRUE(host.call(*links, handler));
        for (int i = 0; i < 26; ++i) host.frame(20000);
    }
    std::vector<std::string> opened;
    for (const PlatformEvent& e : platform.events()) {
        if (e.kind == "url") opened.push_back(e.text);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{shipped.storePageLink, shipped.facebookLink,
                                                "https://example.com/mine"}));
}

}  // namespace
}  // namespace courtmark
