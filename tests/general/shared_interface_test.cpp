#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/services/haptics.h"
#include "general/running_fight.h"
#include "general/save_handler.h"
#include "general/settings/settings_controller.h"
#include "general/settings_config.h"
#include "general/top_bar/top_bar_controller.h"
#include "support/game_app.h"

namespace Dumbwaiter {
namespace {

using Engine::Track;

struct FakeFight final : Component, RunningFight {
    int InGameCurrency() const override { return gems; }
    void EndGame(bool isVictory) override { outcome = isVictory; }

    int gems = 24;
    std::optional<bool> outcome;
};

constexpr const char* kBareScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - template: managers
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children: [template: ui/top_bar, template: ui/settings_panel]
)";

struct SharedInterfaceTest : testing::Test {
    SharedInterfaceTest() { Testing::GameApp::SkipTutorials(); }

    void Click(std::string_view path) { app.Tap(app.Object(path)); }

    FakeFight& OpenFight() {
        app.Open("Game");
        return Engine::Scene::Get().Create("Fight").Add<FakeFight>();
    }

    void ShowSettings() {
        app.Get<SettingsController>("SettingsPanel").ShowSettings();
        app.RunFor(0.5F);
    }

    Testing::GameApp app{{{"scenes/Game.yaml", kBareScene}}};
};

TEST_F(SharedInterfaceTest, TheBarShowsCoinsAtHome) {
    app.Open("Home");
    SaveHandler::SetSoftCurrency(1500);
    EXPECT_EQ(app.Text("SoftCurrency/Amount"), "1500");
    EXPECT_TRUE(app.Shows("SoftCurrency"));
    EXPECT_FALSE(app.Shows("InGameCurrency") || app.Shows("WaveText"));
}

TEST_F(SharedInterfaceTest, TheBarShowsGemsInAFightAndStillBanksCoins) {
    OpenFight();
    SaveHandler::UpdateCurrencyUI();
    EXPECT_EQ(app.Text("InGameCurrency/Amount"), "24");

    auto& bar = app.Get<TopBarController>("TopBar");
    bar.SetCurrency(kSoftCurrencyKey, 75);
    bar.SetCurrency(SaveHandler::SaveKey::GameReachedLevel, 9);
    EXPECT_EQ(SaveHandler::SoftCurrency(), 75);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 0);
    EXPECT_TRUE(app.Shows("WaveText"));
    EXPECT_FALSE(app.Shows("SoftCurrency"));
}

TEST_F(SharedInterfaceTest, SoundSwitchesOutlastARelaunchAndVibrationDoesNot) {
    app.Open("Home");
    ShowSettings();
    for (const char* row : {"Music", "Sounds", "Sounds", "Vibration"}) Click(row);
    EXPECT_TRUE(app.Shows("Music/OffText") && app.Shows("Sounds/OnText") && app.Shows("Vibration/OffText"));
    EXPECT_FALSE(Engine::Haptics::Get().enabled);

    app.Boot();
    app.Open("Home");
    ShowSettings();
    EXPECT_TRUE(Engine::SoundManager::Get().IsMuted(Track::Music));
    EXPECT_FALSE(Engine::SoundManager::Get().IsMuted(Track::Effects));
    EXPECT_TRUE(app.Shows("Music/OffText") && app.Shows("Vibration/OnText"));
}

TEST_F(SharedInterfaceTest, ThePanelsStopTimeAndBlockWhatLiesBeneath) {
    app.Open("Home");
    Click("SettingsButton");
    app.RunFor(0.5F);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_FLOAT_EQ(app.Object("SettingsPanel/Panel").LocalScale().x, 1);
    Click("HeroesTab");
    EXPECT_FALSE(app.Shows("HeroesScreen") || app.Shows("QuitButtons"));

    Click("PrivacyButton");
    app.RunFor(0.5F);
    EXPECT_TRUE(app.Shows("FolderStatement") && !app.Shows("SiteStatement"))
        << "a desktop keeps the save in a folder";
    Click("Music");
    EXPECT_TRUE(app.Shows("Music/OnText"));
    Click("PrivacyScreen/OkButton");
    Click("SettingsPanel/CloseButton");
    EXPECT_FALSE(app.Shows("SettingsPanel"));
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(SharedInterfaceTest, GivingUpLosesTheFightAndLeavesTimeStopped) {
    const FakeFight& fight = OpenFight();
    ShowSettings();
    Click("ResumeButton");
    EXPECT_EQ(Engine::Time::Scale(), 1);
    EXPECT_FALSE(fight.outcome);

    ShowSettings();
    Click("GiveUpButton");
    EXPECT_EQ(fight.outcome, false);
    EXPECT_FALSE(app.Shows("SettingsPanel"));
    EXPECT_EQ(Engine::Time::Scale(), 0);
}

TEST(SettingsPause, DoesNotOutliveItsScene) {
    Testing::GameApp app;
    Testing::GameApp::SkipTutorials();
    app.Open("Home");
    app.Tap(app.Object("SettingsButton"));
    ASSERT_EQ(Engine::Time::Scale(), 0);
    app.Open("Game");
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace Dumbwaiter
