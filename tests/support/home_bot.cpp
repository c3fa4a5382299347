#include "support/home_bot.h"

#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "home/home_screen.h"
#include "home/ui_manager.h"

namespace Testing {
namespace {

using namespace Dumbwaiter;
using namespace Dumbwaiter::Home;

constexpr float kSettleSeconds = 0.4F;

void Check(bool tookEffect, const std::string& step) {
    if (!tookEffect) throw std::runtime_error("the bot could not " + step);
}

HeroesController& Cards() {
    return *UIManager::Require().heroesController;
}

const HeroObject& CardOf(const HeroConfig& hero) {
    for (const Handle<HeroObject>& card : Cards().heroObjects) {
        if (card->GetHeroConfig() == &hero) return *card;
    }
    throw std::runtime_error(
        fmt::format("the bot could not find the card of {}: the Heroes tab lists only the heroes "
                    "unlocked, and it needs {} levels won",
                    hero.SaveKey, hero.UnlockAtStage));
}

Engine::Rect BoundsOf(const SceneObject& object) {
    return object.Find<Engine::RectTransform>()->WorldBounds();
}

bool Holds(const Engine::Rect& outer, const Engine::Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.Max());
}

std::string Span(const Engine::Rect& rect) {
    return fmt::format("{:.1f} to {:.1f}", rect.min.y, rect.Max().y);
}

bool IsAmong(const HeroConfig* hero, const HomeBot::Heroes& heroes) {
    return std::ranges::count(heroes, hero) > 0;
}

}  // namespace

HomeBot::Heroes HomeBot::LineUp() {
    Heroes heroes;
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        if (const HeroConfig* hero = ConfigManager::Require().GetHeroBySlot(slot)) heroes.push_back(hero);
    }
    return heroes;
}

void HomeBot::OpenTab(Tab tab) {
    const FooterButton& button = *FooterController::Require().FooterButtons.At(tab);
    if (!button.IsOpen()) Click(button.Button->Object());
    Check(button.IsOpen(), "open a tab");
}

void HomeBot::Field(const Heroes& heroes) {
    for (const HeroConfig* hero : LineUp()) {
        if (!IsAmong(hero, heroes)) ToggleSelected(*hero);
    }
    for (const HeroConfig* hero : heroes) {
        if (!IsAmong(hero, LineUp())) ToggleSelected(*hero);
    }
    Check(std::ranges::is_permutation(heroes, LineUp()), "change the line-up");
}

void HomeBot::Upgrade(const HeroConfig& hero) {
    const int level = SaveHandler::GetHeroLevel(hero);
    OpenPanel(hero);
    Click(Cards().HeroPanel->UpgradeButton().Object());
    Click(app.Object("HeroPanel/CloseButton"));
    Check(SaveHandler::GetHeroLevel(hero) == level + 1, "upgrade " + hero.SaveKey);
}

void HomeBot::SpendEarnings() {
    const auto lowest = [] {
        return std::ranges::min(LineUp(), {},
                                [](const HeroConfig* hero) { return SaveHandler::GetHeroLevel(*hero); });
    };
    while (SaveHandler::CanUpgradeHero(lowest())) Upgrade(*lowest());
}

void HomeBot::Play(int levelIndex) {
    constexpr float kOneCard = 4.5F;
    constexpr float kGlideSeconds = 1;
    OpenTab(Tab::Home);
    app.RunFor(kGlideSeconds);
    const LevelSelector& carousel = *HomeScreen::Require().LevelSelector;
    for (int pulls = std::abs(levelIndex - carousel.CurrentItem); pulls > 0; --pulls) {
        Pull({levelIndex > carousel.CurrentItem ? -kOneCard : kOneCard, 0});
        app.RunFor(kGlideSeconds);
    }
    Check(carousel.CurrentItem == levelIndex, "centre its level");
    Click(HomeScreen::Require().PlayButton->Object());
    Check(Engine::Scene::Get().Name() == kGameScene, "start its level");
}

void HomeBot::Click(const SceneObject& object) {
    app.Tap(object);
    app.RunFor(kSettleSeconds);
}

void HomeBot::Pull(Vec2 distance, Vec2 around) {
    app.Press(around - 0.5F * distance);
    app.MoveTo(around + 0.5F * distance);
    app.RunFor(kSettleSeconds);
    app.Release();
    app.RunFor(kSettleSeconds);
}

void HomeBot::ShowCard(const HeroConfig& hero) {
    // A pull must start and end on the list, or the bars above and below it take the press.
    constexpr float kLongestPull = 0.8F;
    constexpr int kMostPulls = 12;
    const Engine::Rect list = BoundsOf(app.Object("HeroesScreen/List"));
    const SceneObject& portrait = CardOf(hero).SelectButton().Object();
    for (int pulls = 0; !Holds(list, BoundsOf(portrait)); ++pulls) {
        const float before = BoundsOf(portrait).Center().y;
        if (pulls == kMostPulls) {
            throw std::runtime_error(
                fmt::format("the bot could not bring the card of {} into view: after {} pulls "
                            "its portrait spans y {}, and the list shows y {}",
                            hero.SaveKey, pulls, Span(BoundsOf(portrait)), Span(list)));
        }
        const float reach = kLongestPull * list.size.y;
        Pull({0, std::clamp(list.Center().y - before, -reach, reach)}, list.Center());
        if (BoundsOf(portrait).Center().y == before) {
            throw std::runtime_error(
                fmt::format("the bot could not bring the card of {} into view: a pull did not "
                            "move the list, and its portrait spans y {} where the list shows y {}",
                            hero.SaveKey, Span(BoundsOf(portrait)), Span(list)));
        }
    }
}

void HomeBot::OpenPanel(const HeroConfig& hero) {
    OpenTab(Tab::Heroes);
    ShowCard(hero);
    const SceneObject& portrait = CardOf(hero).SelectButton().Object();
    Click(portrait);
    Check(Cards().HeroPanel->Object().IsActive(),
          fmt::format("open the panel of {}: a tap on its portrait, which spans y {}, opened nothing",
                      hero.SaveKey, Span(BoundsOf(portrait))));
}

void HomeBot::ToggleSelected(const HeroConfig& hero) {
    OpenPanel(hero);
    Click(Cards().HeroPanel->SelectButton().Object());
}

}  // namespace Testing
