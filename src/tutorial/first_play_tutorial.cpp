/*
 * Scripts the first fight, from the first shop to the first re-roll. Each lesson unlocks only what
 * it needs, and a drag lesson ends when the piece's own state shows that the move was made. The
 * order matters: one twin is placed, the other is merged into it, and after the fight the
 * remaining piece goes back to the tray. A game over during the script abandons it, while one
 * after it marks the tutorial as completed.
 */
#include <array>

#include "corvane/cv_hand/cv_hand.h"
#include "corvane/essentials/utils/coroutine_util.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/item.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"
#include "tutorial/tap_prompt.h"
#include "tutorial/tutorial_manager.h"

namespace Dumbwaiter {
namespace {

using Game::GameManager;
using Game::GridManager;
using Game::Item;
using Game::StockManager;

bool IsShopOpen() {
    return GameManager::Require().IsShopOpen();
}

void LockOffers() {
    for (const Handle<Item>& offer : StockManager::Require().Stock()) {
        offer->LockDrag(true);
        offer->LockMerge(true);
    }
}

void OfferTwins() {
    // The same index twice makes two equal offers, which the merging lesson needs.
    constexpr std::array kFirstFoodTwice{0, 0};
    StockManager::Require().ReRollStock(kFirstFoodTwice);
    StockManager::Require().SetItemsFree();
    LockOffers();
}

/// Frees the piece and shows the drag again and again until `isDone`, pausing while the player holds it.
Routine AskToDrag(Handle<Item> piece, Handle<SceneObject> target, std::function<bool()> isDone) {
    constexpr float kHandSpeed = 1;
    // Turns false when the player takes hold of the piece or the goal is met, so the hand gives
    // way. The outer loop then waits for the release and shows the drag again if the goal is still
    // open.
    const CVHand::Condition isIdle = [&] { return !isDone() && !piece->IsDragging(); };
    piece->LockDrag(false);
    while (!isDone()) {
        if (piece->IsDragging()) {
            co_await NextFrame{};
        } else {
            co_await CVHand::TapMoveAndReleaseLoop(&piece->Object(), target, kHandSpeed, isIdle);
        }
    }
}

Routine TeachPlacing(Handle<Item> piece) {
    co_await AskToDrag(piece, GridManager::Require().GridTransform, [&] { return piece->IsOnGrid(); });
    // Fixed in place again, because this piece is the target of the later merge.
    piece->LockDrag(true);
}

/// The piece's button stays unlocked, so that the description can be closed again.
Routine TeachDescription(Handle<Item> piece) {
    piece->Button->Lock(false);
    co_await CVHand::AskToTap(piece->Button.Get(), {});
}

/// `target` cannot be dragged, so it is always the one that remains.
Routine TeachMerging(Handle<Item> piece, Handle<Item> target) {
    piece->LockMerge(false);
    target->LockMerge(false);
    // The dragged piece goes inactive when it merges, which is the sign of success here.
    co_await AskToDrag(piece, &target->Object(), [&] { return !piece->IsActiveAndEnabled(); });
}

Routine TeachPuttingBack(Handle<Item> piece) {
    // Also against merging: an equal offer would swallow the piece.
    LockOffers();
    co_await AskToDrag(piece, &StockManager::Require().Object(), [&] { return piece->IsInTray(); });
    piece->LockDrag(true);
}

Routine AskToTapTrayButton(Handle<CVButton> button) {
    // Half the button's size to the left and up from its pivot: a button of 200 by 100 gives
    // (-100, 50).
    return AskToTapOnce({button, button->Rectangle().Size() * Vec2(-0.5F, 0.5F), TapPrompt::kFromAbove});
}

Routine TeachTheShop() {
    co_await CoroutineUtil::WaitUntil(IsShopOpen);
    OfferTwins();
    const StockManager& tray = StockManager::Require();
    const Handle<Item> firstItem = tray.Stock().at(0);
    const Handle<Item> secondItem = tray.Stock().at(1);
    co_await CoroutineUtil::WaitFor500MilliSeconds;

    co_await TeachPlacing(firstItem);
    co_await TeachDescription(firstItem);
    // Has to come before the merge, which takes the second piece away.
    co_await TeachDescription(secondItem);
    co_await TeachMerging(secondItem, firstItem);
    co_await AskToTapTrayButton(tray.BattleButton);

    // The shop can still be open just after the tap. Without this wait the next one could pass at
    // once, before the fight.
    co_await CoroutineUtil::WaitWhile(IsShopOpen);
    co_await CoroutineUtil::WaitUntil(IsShopOpen);
    co_await TeachPuttingBack(firstItem);
    co_await AskToTapTrayButton(tray.ReRollButton);
}

}  // namespace

Routine TutorialManager::FirstPlayTutorial() {
    if (IsFirstPlayTutorialCompleted()) co_return;
    co_await CoroutineUtil::WaitUntil(IsGameScene);

    GameManager& fight = GameManager::Require();
    fight.OverrideLevel(*firstPlayLevel);
    const Engine::Lifetime script;
    TakeOverScene(script);
    fight.OnGameOver.Subscribe(script, [this](bool /*isVictory*/) { Abandon(); });

    co_await TeachTheShop();

    CVButton::LockAll(false);
    // Bound to the manager, since subscriptions bound to the script's lifetime end with this
    // routine, before the fight is over.
    fight.OnGameOver.Subscribe(*this, [](bool /*isVictory*/) { SetFirstPlayTutorialCompleted(true); });
}

}  // namespace Dumbwaiter
