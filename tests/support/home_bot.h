#pragma once

#include <vector>

#include "data/heroes/hero_config.h"
#include "home/footer/footer_controller.h"
#include "support/test_app.h"

namespace Testing {

/// The player between runs: like `Bot` it acts through pointer input alone, in the home scene. A step that
/// does not take effect throws.
class HomeBot {
public:
    using HeroConfig = Dumbwaiter::HeroConfig;
    using Heroes = std::vector<const HeroConfig*>;
    using Tab = Dumbwaiter::Home::FooterController::Type;

    explicit HomeBot(TestApp& app) : app(app) {}

    void OpenTab(Tab tab);
    /// Benches whoever is not among `heroes`, then selects the rest of them.
    void Field(const Heroes& heroes);
    void Upgrade(const HeroConfig& hero);
    /// Upgrades the line-up, lowest level first, for as long as the coins last.
    void SpendEarnings();
    /// Drags the carousel to that level and taps Play; the fight scene is open afterwards.
    void Play(int levelIndex);

    /// In slot order.
    static Heroes LineUp();

private:
    void Click(const Engine::SceneObject& object);
    /// Drags through `around` and lets go at rest, so that nothing coasts.
    void Pull(Engine::Vec2 distance, Engine::Vec2 around = {});
    /// Scrolls the heroes' list until the hero's portrait lies whole within it.
    void ShowCard(const HeroConfig& hero);
    void OpenPanel(const HeroConfig& hero);
    void ToggleSelected(const HeroConfig& hero);

    TestApp& app;
};

}  // namespace Testing
