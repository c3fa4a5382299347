#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "data/heroes/hero_config.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"

namespace Dumbwaiter::Home {

/// A hero's card, and also the picture of the hero in the panel, which has no name, price or buttons.
class HeroObject final : public Component {
public:
    void Describe(Fields& fields) override;

    /// For a card: shows the hero with its saved level and next price, and wires the buttons.
    void Setup();
    /// Shows whether the hero is in the line-up.
    void SetSelected(bool selected);
    /// Shows only the hero, its level and the line-up marker.
    void SetPanelObjectSetup(bool selected);
    /// Opens the hero panel for this card.
    void SetPanel();

    /// Both open the panel; the second shows only while the next upgrade is affordable.
    CVButton& SelectButton() const { return *selectButton; }
    CVButton& UpgradeButton() const { return *upgradeButton; }

    const HeroConfig* GetHeroConfig() const { return heroConfig; }
    void SetHeroConfig(const HeroConfig* config) { heroConfig = config; }
    bool IsSelected() const { return isSelected; }

private:
    void ShowHero();
    void ShowPrice();

    Handle<Engine::Label> heroName;
    Handle<Engine::Label> heroLevel;
    Handle<Engine::Image> heroIcon;
    Handle<Engine::ProgressBar> heroCostBar;
    Handle<Engine::Label> costText;
    Handle<Engine::Image> selectedIcon;
    const Engine::Sprite* selectedIconSprite = nullptr;
    const Engine::Sprite* unselectedIconSprite = nullptr;
    /// They say in words what the marker means.
    Handle<SceneObject> selectedLook;
    Handle<SceneObject> unselectedLook;
    Handle<CVButton> selectButton;
    Handle<CVButton> upgradeButton;
    Handle<Engine::Label> upgradeCostText;

    const HeroConfig* heroConfig = nullptr;
    bool isSelected = false;
};

}  // namespace Dumbwaiter::Home
