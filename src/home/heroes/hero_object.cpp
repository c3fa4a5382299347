/*
 * Draws a hero from its config and saved level, either as a full card through Setup or in the
 * reduced form through SetPanelObjectSetup. SetHeroConfig must be called before either one, since
 * both read the config without a null test. Both card buttons lead to SetPanel, which hands this
 * card and its selection state to the one shared panel.
 */
#include "home/heroes/hero_object.h"

#include "general/save_handler.h"
#include "home/heroes/upgrade_price.h"
#include "home/ui_manager.h"

namespace Dumbwaiter::Home {

void HeroObject::Describe(Fields& fields) {
    fields.Optional("heroName", heroName);
    fields.Required("heroLevel", heroLevel);
    fields.Required("heroIcon", heroIcon);
    fields.Optional("heroCostBar", heroCostBar);
    fields.Optional("costText", costText);
    fields.Required("selectedIcon", selectedIcon);
    fields.Required("selectedIconSprite", selectedIconSprite);
    fields.Required("unselectedIconSprite", unselectedIconSprite);
    fields.Required("selectedLook", selectedLook);
    fields.Required("unselectedLook", unselectedLook);
    fields.Optional("selectButton", selectButton);
    fields.Optional("upgradeButton", upgradeButton);
    fields.Optional("upgradeCostText", upgradeCostText);
    // The select button marks the object as a card. Setup and ShowPrice use the other four parts
    // without testing them, so they must come with it; an object without the button may lack them
    // all.
    fields.Check(
        "selectButton", "a card also needs heroCostBar, costText, upgradeButton and upgradeCostText",
        [this] { return !selectButton || (heroCostBar && costText && upgradeButton && upgradeCostText); });
}

void HeroObject::Setup() {
    ShowHero();
    ShowPrice();
    for (CVButton* button : {&SelectButton(), &UpgradeButton()}) {
        // Setup runs again whenever the cards are refreshed. Without this removal the listeners
        // would pile up, and two of them would toggle the panel open and shut in one click.
        button->onClick.Unsubscribe(*this);
        button->onClick.Subscribe(*this, [this] { SetPanel(); });
    }
}

void HeroObject::SetSelected(bool selected) {
    isSelected = selected;
    selectedIcon->sprite = selected ? selectedIconSprite : unselectedIconSprite;
    selectedLook->SetActive(selected);
    unselectedLook->SetActive(!selected);
}

void HeroObject::SetPanelObjectSetup(bool selected) {
    ShowHero();
    SetSelected(selected);
}

void HeroObject::SetPanel() {
    HeroPanel& panel = *UIManager::Require().heroesController->HeroPanel;
    // The panel is filled before it appears. OpenClose is a toggle, so this path expects the panel
    // to be closed.
    panel.Setup(*this, isSelected);
    panel.OpenClose();
}

void HeroObject::ShowHero() {
    if (heroName) heroName->SetText(heroConfig->DisplayName);
    heroIcon->sprite = heroConfig->Icon;
    heroLevel->SetText(std::to_string(SaveHandler::GetHeroLevel(*heroConfig)));
}

void HeroObject::ShowPrice() {
    const UpgradePrice price(*heroConfig);
    upgradeCostText->SetText(price.Text());
    costText->SetText(price.Text());
    heroCostBar->SetFraction(price.SavedFraction());

    const bool isAffordable = SaveHandler::CanUpgradeHero(heroConfig);
    // The button and the cost bar take turns: exactly one of them is active after this.
    upgradeButton->Object().SetActive(isAffordable);
    heroCostBar->Object().SetActive(!isAffordable);
}

}  // namespace Dumbwaiter::Home
