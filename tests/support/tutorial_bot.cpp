#include "support/tutorial_bot.h"

#include "corvane/cv_hand/cv_hand.h"
#include "engine/assets/asset_library.h"
#include "engine/core/time.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"
#include "general/save_handler.h"

namespace Testing {
namespace {

using namespace Dumbwaiter;

/// Longer than the first fight.
constexpr double kPatienceSeconds = 300;
/// Longer than a gesture, and than the pause between two.
constexpr float kGestureSeconds = 5;
constexpr float kPauseSeconds = 0.3F;

const Engine::SpriteRenderer& Glove() {
    return *CVHand::Require().Object().FindInChildren<Engine::SpriteRenderer>();
}

bool IsPressing() {
    return Glove().sprite == Engine::AssetLibrary::Get().Find<Engine::Sprite>("ui/hand_tap");
}

bool AreTutorialsSaved() {
    return SaveHandler::IsFirstPlayTutorialCompleted() && SaveHandler::IsHeroChooseTutorialCompleted();
}

const SceneObject* FindCloseButton(const SceneObject& object) {
    const auto* button = object.Find<Engine::Button>();
    const bool closes = object.Name() == "CloseButton" || object.Name() == "OkButton";
    if (button && closes && button->AcceptsInput()) return &object;
    // The last one is drawn on top.
    const SceneObject* found = nullptr;
    for (const SceneObject* child : object.Children()) {
        const SceneObject* below = child->IsActiveSelf() ? FindCloseButton(*child) : nullptr;
        if (below) found = below;
    }
    return found;
}

}  // namespace

bool TutorialBot::IsHandShown() {
    return Glove().Object().IsActive();
}

bool TutorialBot::Finish(const std::function<void()>& beforeEachMove) {
    constexpr int kMaxMoves = 60;
    for (int move = 0; move < kMaxMoves; ++move) {
        if (beforeEachMove) beforeEachMove();
        if (AreTutorialsSaved() && !app.RunUntil(IsHandShown, 1)) return true;
        if (!Follow() && !AreTutorialsSaved()) return false;
    }
    return false;
}

bool TutorialBot::Follow(int gestures) {
    for (int i = 0; i < gestures; ++i) {
        const auto gesture = WaitForHand() ? Watch() : std::nullopt;
        if (!gesture) return false;
        Copy(*gesture);
    }
    return true;
}

bool TutorialBot::WaitForHand() {
    const double deadline = Engine::Time::Unscaled() + kPatienceSeconds;
    while (!app.RunUntil(IsHandShown, kPauseSeconds)) {
        if (AreTutorialsSaved() || Engine::Time::Unscaled() > deadline) return false;
        PlayUnguided();
    }
    return true;
}

std::optional<TutorialBot::Gesture> TutorialBot::Watch() {
    const auto waitFor = [&](bool pressing) {
        return app.RunUntil([&] { return !IsHandShown() || IsPressing() == pressing; }, kGestureSeconds) &&
               IsHandShown();
    };
    if (!waitFor(false) || !waitFor(true)) return std::nullopt;
    const Vec2 from = CVHand::Require().Object().Position();
    if (!waitFor(false)) return std::nullopt;
    return Gesture{from, CVHand::Require().Object().Position()};
}

void TutorialBot::Copy(const Gesture& gesture) {
    constexpr float kTapSlack = 0.3F;
    // The hand can point exactly at the seam of two hit areas, which no finger ever meets.
    constexpr Vec2 kAimError{0.02F, 0.02F};
    const Vec2 from = gesture.from + kAimError;
    const Vec2 to = gesture.to + kAimError;
    glm::distance(from, to) < kTapSlack ? app.Tap(to) : app.Drag(from, to);
    app.Step();
}

void TutorialBot::PlayUnguided() {
    if (TryClosePopup() || !IsActiveScene(kGameScene)) return;

    Bot bot(app, style);
    const Game::GameManager& fight = Game::GameManager::Require();
    if (fight.IsGameOver()) return bot.Continue();
    if (!fight.IsShopOpen() || !Game::StockManager::Require().BattleButton->IsInteractable()) return;
    if (!bot.WaitForShop()) return;
    if (style == Bot::Style::Sensible) bot.Shop();
    bot.Battle();
}

bool TutorialBot::TryClosePopup() {
    const SceneObject* button = FindCloseButton(Engine::Scene::Get().Root());
    if (button) app.Tap(*button);
    return button != nullptr;
}

}  // namespace Testing
