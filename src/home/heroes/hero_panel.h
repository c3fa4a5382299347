#pragma once

#include "engine/tween/tween_animation.h"
#include "home/heroes/hero_object.h"

namespace Dumbwaiter::Home {

/// The modal view of one hero, from which it joins or leaves the line-up and is upgraded.
class HeroPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the card's hero and points the buttons at it, without opening the panel.
    void Setup(HeroObject& heroObject, bool isSelected);
    /// Opens the panel or closes it, and sorts the cards again.
    void OpenClose();

    /// Enables Select while the line-up has room.
    void SelectButtonInteractable();
    void CheckUpgradeButtonInteractable(const HeroObject& heroObject);
    /// Pays for the upgrade if the player can, and refreshes every card.
    void UpgradeHero(const HeroConfig* heroConfig);
    static void ButtonClickSound();

    CVButton& SelectButton() const { return *selectButton; }
    CVButton& UpgradeButton() const { return *upgradeButton; }

private:
    void OnEnable() override;

    void ShowUpgrade(const HeroConfig& hero);
    void SetInLineUp(HeroObject& card, bool selected);
    /// Replaces the panel's own earlier listener.
    void Bind(CVButton& button, Event<>::Callback action);

    Handle<CVButton> blackBackground;
    /// Optional, as is the animation.
    Handle<CVButton> closeButton;
    Handle<Engine::TweenAnimation> panelAnimation;
    Handle<Engine::Label> heroName;
    Handle<Engine::Label> heroLevel;
    Handle<HeroObject> panelHeroObject;
    Handle<Engine::Label> heroInformation;
    Handle<Engine::Label> healthUpgrade;
    Handle<Engine::Label> damageUpgrade;
    Handle<Engine::Label> heroCost;
    Handle<CVButton> selectButton;
    Handle<CVButton> upgradeButton;
    Handle<Engine::Label> healthText;
    Handle<Engine::Label> damageText;
};

}  // namespace Dumbwaiter::Home
