/*
 * Shows one hero in a popup and carries out line-up changes and upgrades through the save. Setup
 * fills the texts and ties the buttons to one card; OpenClose then toggles visibility, and
 * OnEnable binds the closing buttons and starts the sound and animation. A line-up change ends by
 * closing the panel, while an upgrade leaves it open and fills it again. Slots and levels are read
 * back from the save, so it must be written before anything is redrawn.
 */
#include "home/heroes/hero_panel.h"

#include <algorithm>

#include <fmt/core.h>

#include "corvane/essentials/utils/number_format.h"
#include "engine/services/haptics.h"
#include "general/config_manager.h"
#include "general/interface_sound.h"
#include "general/save_handler.h"
#include "home/heroes/upgrade_price.h"
#include "home/ui_manager.h"

namespace Dumbwaiter::Home {
namespace {

constexpr int kStatDecimals = 3;

void PlayWithPulse(SettingsConfig::Clip SettingsConfig::*clip) {
    constexpr float kAmplitude = 0.01F;
    constexpr float kFrequency = 0.1F;
    PlayInterfaceSound(clip);
    Engine::Haptics::Get().PlayEmphasis(kAmplitude, kFrequency);
}

std::string StatText(const HeroConfig& hero, HeroUpgradeType type, int level) {
    // Every type other than Health is treated as Damage. The bonus for the level is added to the
    // base stat as a flat amount: a base of 10 with a bonus of 5 makes 15 before formatting.
    const float base = type == HeroUpgradeType::Health ? hero.Stats.Health() : hero.Stats.Damage();
    return NumberFormat::Trimmed(base + static_cast<float>(hero.GetUpgradeBonus(type, level)), kStatDecimals);
}

std::string PreviewText(std::string_view stat, std::string_view unit) {
    return fmt::format("Upgrade: <color=#4BEC50>{} {}</color>", stat, unit);
}

/// A slot counts as free when it names no listed hero, or one that an earlier slot holds. -1 when none is.
int FirstFreeSlot() {
    for (int slot = 0; slot < ConfigManager::HeroSlotCount; ++slot) {
        // The lookup goes from slot to hero and back, and a match means the slot is taken. If
        // slots 0 and 1 both name a hero whose slot reads back as 0, slot 0 is taken and 1 is
        // returned as free.
        if (SaveHandler::GetHeroSlot(ConfigManager::Require().GetHeroBySlot(slot)) != slot) return slot;
    }
    return -1;
}

HeroesController& Cards() {
    return *UIManager::Require().heroesController;
}

}  // namespace

void HeroPanel::Describe(Fields& fields) {
    fields.Required("blackBackground", blackBackground);
    fields.Optional("closeButton", closeButton);
    fields.Optional("panelAnimation", panelAnimation);
    fields.Required("heroName", heroName);
    fields.Required("heroLevel", heroLevel);
    fields.Required("panelHeroObject", panelHeroObject);
    fields.Required("heroInformation", heroInformation);
    fields.Required("healthUpgrade", healthUpgrade);
    fields.Required("damageUpgrade", damageUpgrade);
    fields.Required("heroCost", heroCost);
    fields.Required("selectButton", selectButton);
    fields.Required("upgradeButton", upgradeButton);
    fields.Required("healthText", healthText);
    fields.Required("damageText", damageText);
    // Setup writes to this label without a null test.
    fields.Check("selectButton", "needs a Label on it or below",
                 [this] { return selectButton->Object().FindInChildren<Engine::Label>() != nullptr; });
}

void HeroPanel::Setup(HeroObject& heroObject, bool isSelected) {
    const HeroConfig* hero = heroObject.GetHeroConfig();
    // The listeners below outlive this call, so they hold a handle by value instead of the
    // reference parameter.
    const Handle<HeroObject> card = &heroObject;

    heroName->SetText(hero->DisplayName);
    panelHeroObject->SetHeroConfig(hero);
    panelHeroObject->SetPanelObjectSetup(isSelected);
    heroInformation->SetText(hero->HeroDescription);
    ShowUpgrade(*hero);

    selectButton->Object().FindInChildren<Engine::Label>()->SetText(isSelected ? "Unselect" : "Select");
    // A hero in the line-up can be taken out at any time, but one outside it needs a free slot.
    isSelected ? selectButton->SetInteractable(true) : SelectButtonInteractable();
    // The listener does the opposite of the state captured here, so Setup has to run again after a
    // line-up change; SetPanel does that whenever a card opens the panel.
    Bind(*selectButton, [this, card, isSelected] { SetInLineUp(*card, !isSelected); });

    CheckUpgradeButtonInteractable(heroObject);
    Bind(*upgradeButton, [this, card, isSelected] {
        UpgradeHero(card->GetHeroConfig());
        // An upgrade does not touch the line-up, so the captured state still holds while the
        // level, price and button states are refreshed.
        Setup(*card, isSelected);
    });
}

void HeroPanel::OpenClose() {
    // Each object is flipped from its own state, so the panel and its background must start out
    // alike to stay in step.
    for (SceneObject* object : {&Object(), &blackBackground->Object()})
        object->SetActive(!object->IsActiveSelf());
    // SetInLineUp ends in this method, so this is also where a changed line-up reaches the card
    // order.
    Cards().ArrangeList();
}

void HeroPanel::SelectButtonInteractable() {
    selectButton->SetInteractable(FirstFreeSlot() >= 0);
}

void HeroPanel::CheckUpgradeButtonInteractable(const HeroObject& heroObject) {
    upgradeButton->SetInteractable(SaveHandler::CanUpgradeHero(heroObject.GetHeroConfig()));
}

void HeroPanel::UpgradeHero(const HeroConfig* heroConfig) {
    PlayWithPulse(&SettingsConfig::upgradeButton);
    SaveHandler::UpgradeHero(heroConfig);
    // Every card is redrawn, not just this hero's, because the money spent may put other upgrades
    // out of reach.
    Cards().SetupAgain();
    CheckUpgradeButtonInteractable(*panelHeroObject);
}

void HeroPanel::ButtonClickSound() {
    PlayWithPulse(&SettingsConfig::buttonClick);
}

void HeroPanel::OnEnable() {
    // This runs at every activation, so it depends on Bind replacing the old listener: two
    // OpenClose calls in one click would cancel out.
    Bind(*blackBackground, [this] { OpenClose(); });
    if (closeButton) Bind(*closeButton, [this] { OpenClose(); });
    PlayInterfaceSound(&SettingsConfig::popupOpen);
    if (panelAnimation) panelAnimation->Restart();
}

void HeroPanel::ShowUpgrade(const HeroConfig& hero) {
    using enum HeroUpgradeType;
    const int level = SaveHandler::GetHeroLevel(hero);
    heroLevel->SetText(fmt::format("Lv. {}", level));
    healthText->SetText("HP: " + StatText(hero, Health, level));
    damageText->SetText("ATK: " + StatText(hero, Damage, level));

    const UpgradePrice price(hero);
    const int next = SaveHandler::GetNextHeroLevel(hero);
    heroCost->SetText(price.Text());
    // At the cap both preview lines show the price's own text instead of a stat for the next
    // level.
    healthUpgrade->SetText(price.IsAtCap() ? price.Text() : PreviewText(StatText(hero, Health, next), "HP"));
    damageUpgrade->SetText(price.IsAtCap() ? price.Text() : PreviewText(StatText(hero, Damage, next), "DMG"));
}

void HeroPanel::SetInLineUp(HeroObject& card, bool selected) {
    ButtonClickSound();
    const HeroConfig* hero = card.GetHeroConfig();
    if (selected) {
        // FirstFreeSlot can return -1, which is not tested here; the call relies on Setup enabling
        // Select only while a slot is free.
        SaveHandler::SetHeroSlot(*hero, FirstFreeSlot());
    } else {
        SaveHandler::EmptyHeroSlot(SaveHandler::GetHeroSlot(hero));
    }
    card.SetSelected(selected);
    OpenClose();
}

void HeroPanel::Bind(CVButton& button, Event<>::Callback action) {
    // Removing first keeps the panel at one listener per button, however often Setup and OnEnable
    // run.
    button.onClick.Unsubscribe(*this);
    button.onClick.Subscribe(*this, std::move(action));
}

}  // namespace Dumbwaiter::Home
