/*
 * Puts a game into a state worth testing and later proves that it can still be finished. Advance
 * writes progress into the save, Relaunch boots the game again on top of it, and PlayToTheEnd
 * closes popups, finishes the tutorials, gets into a fight if none is running and lets the bot end
 * it. The loops that tap and swipe are bounded, and running out of tries fails with a description
 * of the screen.
 */
#include "soak/player_app.h"

#include "app/debug_options.h"
#include "corvane/cv_hand/cv_hand.h"
#include "engine/core/time.h"
#include "general/config_manager.h"
#include "general/project_setup.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "home/home_screen.h"
#include "soak/failure.h"
#include "soak/invariants.h"
#include "soak/survey.h"
#include "support/fight_app.h"
#include "support/home_bot.h"
#include "support/tutorial_bot.h"

namespace Soak {
namespace {

using namespace Dumbwaiter;

constexpr float kSettleSeconds = 0.7F;

// AllActive collects in scene order, so the last match is the one furthest down the tree. Null
// when no live close button is left, which is what ends the loop in ClosePopups.
const Engine::Button* TopCloseButton() {
    std::vector<Engine::Button*> buttons = AllActive<Engine::Button>();
    std::erase_if(buttons, [](const Engine::Button* button) {
        return button->Object().Name() != "CloseButton" || !button->AcceptsInput();
    });
    return buttons.empty() ? nullptr : buttons.back();
}

/// What a stuck player would see.
std::string DescribeScreen() {
    std::string text = fmt::format(
        "scene {}, time scale {}, hand at {:.1f} {:.1f} {}, tutorials saved {} and {}, live buttons:",
        Engine::Scene::Get().Name(), Engine::Time::Scale(), CVHand::Require().Object().Position().x,
        CVHand::Require().Object().Position().y, Testing::TutorialBot::IsHandShown() ? "shown" : "hidden",
        SaveHandler::IsFirstPlayTutorialCompleted(), SaveHandler::IsHeroChooseTutorialCompleted());
    for (const Engine::Button* button : AllActive<Engine::Button>()) {
        if (button->AcceptsInput()) text += " " + button->Object().Name();
    }
    text += fmt::format("; {} coins", SaveHandler::SoftCurrency());
    return text;
}

}  // namespace

void PlayerApp::Advance(Dice& dice) {
    SkipTutorials();
    Open(kHomeScene);
    const int reached = dice.Roll(1, 14);
    SaveHandler::SetGameReachedLevel(reached);
    // The reached level is the upper bound of this roll, so the current level does not lie beyond
    // it.
    SaveHandler::SetGameCurrentLevel(dice.Roll(0, reached));
    // The last amount leaves room for five more coins before an int is full, so larger gains are
    // tried at the limit too.
    SaveHandler::SetSoftCurrency(dice.Pick(std::array{0, 150, 5000, INT_MAX - 5}));
    const int highestLevel = dice.Pick(std::array{3, 12, 50});
    int slot = 0;
    for (const HeroConfig* hero : ConfigManager::Require().HeroList) {
        SaveHandler::SetHeroLevel(*hero, dice.Roll(highestLevel - 2, highestLevel));
        // The slot number moves on only when a hero is fielded, so the slots fill from 0 without
        // gaps. The die comes last in the condition and is not rolled for a locked hero or a full
        // line-up.
        if (hero->UnlockAtStage <= reached && slot < ConfigManager::HeroSlotCount && !dice.OneIn(4))
            SaveHandler::SetHeroSlot(*hero, slot++);
    }
    // With fewer than two heroes chosen the loop did not write slot 1, so what it held before is
    // cleared.
    if (slot < 2) SaveHandler::EmptyHeroSlot(1);
}

void PlayerApp::Relaunch() {
    Boot();
    ProjectSetup::Setup();
    DebugOptions::AddToConsole();
    Start();
}

void PlayerApp::ClosePopups() {
    constexpr int kMostPopups = 4;
    RunFor(kSettleSeconds);
    for (int closed = 0; const Engine::Button* button = TopCloseButton(); ++closed) {
        // Four taps are allowed; a close button that is still live after the fourth fails the run.
        Require(closed < kMostPopups, "a popup does not close: {}", DescribeScreen());
        Tap(button->Object());
        RunFor(kSettleSeconds);
    }
}

void PlayerApp::PlayToTheEnd() {
    ClosePopups();
    if (!Testing::TutorialBot(*this).Finish()) throw Failure("stuck in a tutorial: " + DescribeScreen());
    // The tutorials may have left popups of their own, and these would catch the taps of StartRun
    // or of the bot.
    ClosePopups();
    if (!IsInFight()) StartRun();

    Testing::Bot bot(*this);
    const Testing::Bot::Run run = bot.PlayRun();
    // The cleared floors are counted from 0, so a run that hangs after three of them is stuck on
    // floor 4.
    Require(run.ended, "stuck on floor {}: {}", run.floorsCleared + 1, DescribeScreen());
    CheckFrame(*this);
    bot.Continue();
    Require(IsActiveScene(kHomeScene), "the end panel does not lead home");
    CheckFrame(*this);
}

void PlayerApp::StartRun() {
    constexpr int kMostSwipes = 30;
    Testing::HomeBot bot(*this);
    if (Testing::HomeBot::LineUp().empty()) bot.Field({ConfigManager::Require().AvailableHeroesList.front()});
    bot.OpenTab(Testing::HomeBot::Tab::Home);
    // The first round taps Play where the home screen stands, and each later one swipes first.
    // That makes 30 taps at most, with 29 swipes between them.
    for (int swipes = 0; !IsInFight(); ++swipes) {
        Require(swipes < kMostSwipes, "no run starts: {}", DescribeScreen());
        // Back from a locked level.
        if (swipes > 0) Drag({-2, 0}, {2, 0});
        RunFor(2 * kSettleSeconds);
        Tap(Home::HomeScreen::Require().PlayButton->Object());
        RunFor(kSettleSeconds);
    }
}

}  // namespace Soak
