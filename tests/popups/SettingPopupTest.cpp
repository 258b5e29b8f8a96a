/*
 * Drives the settings popup with its switches, login, language picker and buttons, and checks what
 * is kept, sent to the host or shown. Changing the language or logging in builds the map again and
 * closes the settings, so the tests open them anew before they go on. Values are read from the
 * singletons for sound, language and user. What has to outlast a restart is set in an earlier run
 * that gets killed.
 */
#include "popups/SettingPopup.h"

#include "data/BuildSettings.h"
#include "data/SettingKeys.h"
#include "data/UserInfo.h"
#include "engine/io/Settings.h"
#include "engine/scene/Sprite.h"
#include "host/HostBridge.h"
#include "popups/LanguagePopup.h"
#include "support/GameTest.h"
#include "ui/LanguageManager.h"
#include "ui/ListScrollView.h"
#include "ui/SoundManager.h"

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The order matters: one test takes index 1 for the sound effects.
constexpr const char* kSwitches[] = {"images/popup/common/btn_bgm.png", "images/popup/common/btn_effect.png",
                                     "images/popup/common/btn_vibe.png"};

class SettingPopupTest : public GameTest {
protected:
    SettingPopupTest()
    {
        server.arrange([](desktop::PlayerRecord& record) { record.clearStages(7); });
    }

    void openSettings()
    {
        // The button for the settings is on the map, which is opened only if there is no scene
        // yet. Later calls use the map that is already there.
        if (player.scene() == SCENE_NONE)
            player.openMap();
        player.tapPicture("images/panels/btn_option.png");
    }

    void openPicker()
    {
        openSettings();
        player.tapPicture("images/popup/common/icon_lang.png");
    }

    // Drags the list to the end where the row is, and taps the row's box.
    void tickLanguage(int row)
    {
        const auto* list = player.find<ListScrollView>();
        // Leaves this helper only, not the test that called it.
        ASSERT_TRUE(list);
        const Vec2 middle = list->toWorld({100, 120});
        // Rows 5 to 8 are reached at one end of the list and rows 1 to 4 at the other.
        player.drag(middle, middle + Vec2(0, row > 4 ? 200 : -200));
        // Lets the list come to rest, because the row's position is worked out right afterwards.
        player.wait(1);
        player.tap(list->row(row)->toWorld({210, 29}));
    }

    // From the settings, which close as the map is built again for the social account. Also in an earlier run, which
    // cannot ask the server.
    void logIn()
    {
        player.tapText("common_button_login");
        player.tapPicture("images/common/btn/btn_facebook_signin.png");
        // The map is built again during the login, so this waits for the account to change rather
        // than for a fixed time.
        player.waitUntil([] { return !UserInfo::getInstance()->m_IsGuest; });
        player.dismissNews();
    }

    static std::string language() { return LanguageManager::getInstace()->m_LanguageCode; }
};

TEST_F(SettingPopupTest, EverySettingIsKeptAfterARestart)
{
    inEarlierRun(
        [&] {
            openSettings();
            logIn();
            // Needed again, because logging in has closed the settings.
            openSettings();
            for (const char* picture : kSwitches)
                player.tapPicture(picture);
            player.tapText("common_button_review");
            player.tapText("common_txt_en");
            tickLanguage(3);
            player.tapText("common_button_apply");
        },
        Ending::Killed);

    openSettings();
    const SoundManager* sound = SoundManager::getInstance();
    EXPECT_FALSE(sound->m_BgmEnabled || sound->m_SoundEnabled || sound->m_VibeEnabled);
    EXPECT_TRUE(settings().getBool(setting::kRateOpen, false));
    EXPECT_TRUE(player.sees("Français"));
    EXPECT_TRUE(player.sees("common_button_logout"));
    EXPECT_FALSE(UserInfo::getInstance()->m_IsGuest);
    // The switches have all been turned off, and the picture for that state lies in the right part
    // of the texture, with its centre beyond x = 101.
    for (const char* picture : kSwitches)
        EXPECT_GT(static_cast<Sprite*>(player.findPicture(picture))->textureRect().center().x, 101) << picture;

    // Turns one switch back on to show that each acts on its own setting after the restart.
    player.tapPicture(kSwitches[1]);
    EXPECT_TRUE(sound->m_SoundEnabled);
    EXPECT_FALSE(sound->m_BgmEnabled || sound->m_VibeEnabled);
}

TEST_F(SettingPopupTest, ThePlayerSwitchesThroughAllEightLanguages)
{
    // The game starts in English, so the round begins at row 2 and ends at row 1. Each step then
    // picks a language other than the current one; otherwise the picker would merely close and the
    // map would not be built again.
    const struct {
        int row;
        const char* code;
        const char* name;
    } languages[] = {{2, "de", "Deutsch"}, {3, "fr", "Français"}, {4, "es", "Español"},       {5, "pt", "Português"},
                     {6, "ko", "한국어"},  {7, "ja", "日本語"},   {8, "zh", "common_txt_zh"}, {1, "en", "English"}};

    openSettings();
    for (const auto& [row, code, name] : languages) {
        player.tapPicture("images/popup/common/icon_lang.png");
        tickLanguage(row);
        player.tapText("common_button_apply");
        EXPECT_EQ(language(), code);
        EXPECT_FALSE(player.find<SettingPopup>()) << "the map was not built again";

        player.dismissNews();
        openSettings();
        EXPECT_TRUE(player.sees(name)) << code;
    }
}

TEST_F(SettingPopupTest, ApplyingTheCurrentLanguageOnlyClosesThePicker)
{
    // The picker must find row 6 for this code too, although choosing that row sets "ko".
    setLanguage("kr");
    openPicker();
    EXPECT_EQ(player.find<ListScrollView>()->getSelectedIndex(), 6);
    // Done once the picker is open, so that the check for no requests covers the ticking and
    // applying alone.
    server.forgetRequests();

    tickLanguage(6);
    // Tapping the row that is already chosen keeps it chosen instead of clearing it.
    EXPECT_THAT(player.find<ListScrollView>()->getSelectedList(), ElementsAre(6));
    player.tapText("common_button_apply");

    EXPECT_FALSE(player.find<LanguagePopup>());
    EXPECT_TRUE(player.find<SettingPopup>());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(SettingPopupTest, LoggingInConnectsAgainAndLoggingOutMakesAGuest)
{
    openSettings();
    logIn();
    EXPECT_FALSE(UserInfo::getInstance()->m_IsGuest);

    openSettings();
    player.tapText("common_button_logout");
    // Logging out takes a while; the login button is back once the player is a guest.
    player.waitUntil([&] { return player.sees("common_button_login"); });
    EXPECT_TRUE(UserInfo::getInstance()->m_IsGuest);

    player.tapText("common_button_login");
    EXPECT_TRUE(player.seesPicture("images/common/btn/btn_facebook_signin.png"));
}

TEST_F(SettingPopupTest, TheButtonsReachTheHost)
{
    openSettings();
    for (const char* button : {"common_button_fanpage", "common_button_invite", "common_button_review"})
        player.tapText(button);

    // The outer matcher asks for a single call, the inner one for a single argument.
    EXPECT_THAT(host.calls("openURL"), ElementsAre(ElementsAre(buildSettings().fanPageUrl)));
    EXPECT_THAT(host.calls("sharedInvite"), SizeIs(1));
    EXPECT_THAT(host.calls("openReviewPage"), SizeIs(1));
}

TEST_F(SettingPopupTest, ThePlayerSeesAndMailsTheBestIdThereIs)
{
    player.openMap();
    UserInfo* user = UserInfo::getInstance();
    // Each case holds the user index, the player id and the id expected. The index comes first,
    // then the player id, and with both empty the identifier of the device.
    const std::array<std::string, 3> cases[] = {
        {"77", "p-1", "77"}, {"", "p-1", "p-1"}, {"", "", getUniqueIdentifier()}};
    for (const auto& [userIdx, playerId, shown] : cases) {
        user->m_UserIdx = userIdx;
        user->m_PlayerId = playerId;
        // Without this the mails of earlier rounds would still be listed, and the check for
        // exactly one would fail in the second round.
        host.forgetCalls();
        openSettings();
        player.tapText("common_button_support");

        EXPECT_TRUE(player.sees("Player ID: " + shown));
        EXPECT_THAT(host.calls("sendSupportMail"), ElementsAre(ElementsAre(shown)));
        // Closed so that the next round opens a new popup with the ids set for it.
        player.tapClose();
    }
}

using SettingScreens = SettingPopupTest;

TEST_F(SettingScreens, SettingsAndLanguages)
{
    openSettings();
    player.screenshot("popups-settings");
    player.tapPicture("images/popup/common/icon_lang.png");
    player.screenshot("popups-language");
}

} // namespace
