#include <algorithm>

#include "corvane/essentials/utils/coroutine_util.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "home/home_screen.h"
#include "home/ui_manager.h"
#include "tutorial/tap_prompt.h"
#include "tutorial/tutorial_manager.h"

namespace Dumbwaiter {
namespace {

using Home::FooterController;
using Home::HeroObject;

/// Shares of a button's size: beside its caption, where the hand hides little of the button.
constexpr Vec2 kLowerRight{0.25F, -0.25F};
constexpr Vec2 kUpperRight{0.25F, 0.25F};

Home::HeroesController& Heroes() {
    return *Home::UIManager::Require().heroesController;
}

Engine::ScrollView& CardList() {
    return *Heroes().Object().FindInChildren<Engine::ScrollView>();
}

/// A drag could take the card that is asked for out of view, or leave Play on a locked level.
void LockScrolling(bool isLocked) {
    CardList().SetEnabled(!isLocked);
    Home::HomeScreen::Require().LevelSelector->Lock(isLocked);
}

void ScrollIntoView(const HeroObject& card) {
    const Engine::ScrollView& list = CardList();
    const Engine::Rect view = list.Rectangle().WorldBounds();
    const Engine::Rect bounds = Engine::RectTransform::Of(card.Object())->WorldBounds();
    const float below = std::max(view.min.y - bounds.min.y, 0.0F);
    const float above = std::max(bounds.Max().y - view.Max().y, 0.0F);
    list.content->anchoredPosition.y += (below - above) / list.Object().WorldScale().y;
}

bool HoldsSlot(const Handle<HeroObject>& card) {
    return SaveHandler::GetHeroSlot(card->GetHeroConfig()) >= 0;
}

Handle<HeroObject> CardOf(const HeroConfig& hero) {
    for (const Handle<HeroObject>& card : Heroes().heroObjects) {
        if (card->GetHeroConfig() == &hero) return card;
    }
    return {};
}

/// With every slot taken, the hero to select would have nowhere to go, and the slots that no card accounts
/// for are the ones to give up. While a slot is free, the line-up the player chose stays whole.
void BenchHeroesWithoutCardIfFull() {
    if (SaveHandler::NextHeroSlotIndex() < ConfigManager::HeroSlotCount) return;
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        const HeroConfig* hero = ConfigManager::Require().GetHeroBySlot(slot);
        if (hero && !CardOf(*hero)) SaveHandler::EmptyHeroSlot(slot);
    }
}

/// Another hero that can join the line-up. Where none can, one is taken out of it first.
Handle<HeroObject> PrepareCardToSelect(const Handle<HeroObject>& firstPlayCard) {
    std::vector<Handle<HeroObject>> cards = Heroes().heroObjects;
    const bool hasRoom = std::count_if(cards.begin(), cards.end(), HoldsSlot) < ConfigManager::HeroSlotCount;
    std::erase(cards, firstPlayCard);
    const auto benched = std::find_if_not(cards.begin(), cards.end(), HoldsSlot);
    if (hasRoom && benched != cards.end()) return *benched;

    std::erase_if(cards, std::not_fn(HoldsSlot));
    const Handle<HeroObject> card = cards.at(0);
    SaveHandler::EmptyHeroSlot(SaveHandler::GetHeroSlot(card->GetHeroConfig()));
    card->SetPanelObjectSetup(false);
    return card;
}

void TopUpForUpgrade(const HeroConfig& hero) {
    const int cost = hero.UpgradeCosts->GetCostForLevel(SaveHandler::GetNextHeroLevel(hero));
    SaveHandler::SetSoftCurrency(std::max(SaveHandler::SoftCurrency(), cost));
    Heroes().SetupAgain();
}

Routine AskToOpenTab(FooterController::Type type) {
    constexpr Vec2 kTopOfTab{0, 100};
    const Handle<CVButton> button = FooterController::Require().FooterButtons.At(type)->Button;
    return AskToTapOnce({button, kTopOfTab, TapPrompt::kFromAbove});
}

Routine AskToTap(CVButton& button, Vec2 share, CVButton* alternative = nullptr) {
    return AskToTapOnce(
        {.button = &button, .offset = button.Rectangle().Size() * share, .alternative = alternative});
}

Routine AskToOpenPanel(Handle<HeroObject> card) {
    ScrollIntoView(*card);
    co_await AskToTap(card->SelectButton(), kLowerRight, &card->UpgradeButton());
    co_await NextFrame{};
}

}  // namespace

Routine TutorialManager::HeroChooseTutorial() {
    if (IsHeroChooseTutorialCompleted()) co_return;
    co_await CoroutineUtil::WaitUntil(IsHomeScene);

    Home::HeroPanel& panel = *Heroes().HeroPanel;
    const Engine::Lifetime script;
    TakeOverScene(script);
    LockScrolling(true);
    // The new scene is laid out at the end of its first frame.
    co_await NextFrame{};

    co_await AskToOpenTab(FooterController::Type::Heroes);
    co_await NextFrame{};
    while (Heroes().heroObjects.empty()) co_await NextFrame{};
    BenchHeroesWithoutCardIfFull();
    const Handle<HeroObject> firstPlayCard = CardOf(*firstPlayHero);
    const Handle<HeroObject> cardToSelect = PrepareCardToSelect(firstPlayCard);
    TopUpForUpgrade(*firstPlayHero);

    co_await AskToOpenPanel(firstPlayCard);
    // A hero at the highest level has no upgrade to ask for.
    if (SaveHandler::CanUpgradeHero(firstPlayHero)) co_await AskToTap(panel.UpgradeButton(), kLowerRight);
    SetHeroChooseTutorialCompleted(true);
    co_await NextFrame{};
    panel.OpenClose();

    co_await AskToOpenPanel(cardToSelect);
    co_await AskToTap(panel.SelectButton(), kLowerRight);
    co_await AskToOpenTab(FooterController::Type::Home);
    co_await AskToTap(*Home::HomeScreen::Require().PlayButton, kUpperRight);

    LockScrolling(false);
    CVButton::LockAll(false);
}

}  // namespace Dumbwaiter
