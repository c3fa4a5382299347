/*
 * Runs the home tabs so that one click opens a tab, closes the others and then performs that tab's
 * own action. The first frame labels and wires the buttons, applies the level locks and opens
 * Home. Taps arrive through OnTap, which turns away locked tabs and adds sound and haptics;
 * ClickFooter has no lock test of its own.
 */
#include "home/footer/footer_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/services/haptics.h"
#include "general/interface_sound.h"
#include "general/save_handler.h"
#include "home/ui_manager.h"

namespace Dumbwaiter::Home {
namespace {

constexpr float kTabPulseAmplitude = 0.1F;
constexpr float kTabPulseFrequency = 0.1F;

void RunTabAction(FooterController::Type type) {
    switch (type) {
        case FooterController::Type::Home: return;
        case FooterController::Type::Collection: CollectionController::MarkAllSeen(); return;
        case FooterController::Type::Heroes:
            UIManager::Require().heroesController->SetupAgain();
            SaveHandler::SetAllHeroesSeen();
            return;
    }
    // Every declared type returns from the switch, so only a value cast from outside the enum gets
    // here.
    throw std::out_of_range("type");
}

}  // namespace

void FooterController::Describe(Fields& fields) {
    fields.Required("FooterButtons", FooterButtons);
    fields.Check("FooterButtons", "every tab needs a Screen", [this] {
        return std::all_of(FooterButtons.begin(), FooterButtons.end(),
                           [](const auto& pair) { return bool(pair.second->Screen); });
    });
}

void FooterController::ClickFooter(Type type) {
    for (const auto& [key, tab] : FooterButtons) tab->SetActive(key == type);
    // Marking things as seen must come before the dots are recomputed below, or the opened tab
    // would keep its dot until the next change of tab.
    RunTabAction(type);
    RearrangeFooterButtons();
    Engine::Haptics::Get().PlayEmphasis(kTabPulseAmplitude, kTabPulseFrequency);
}

void FooterController::CheckFooterLocked(FooterButton& button) {
    if (button.unlocksAt == FooterButton::kNeverLocked) return;
    // The bound is inclusive: with unlocksAt at 5, a reached level of 4 locks the tab and 5 frees
    // it.
    button.Lock(SaveHandler::GameReachedLevel() < button.unlocksAt);
}

void FooterController::RearrangeFooterButtons() {
    CheckCollectionNotification();
    CheckHeroesNotification();
    if (auto* rectangle = Engine::RectTransform::Of(Object())) rectangle->RebuildLayout();
}

void FooterController::CheckNotifications(Type type, bool show) {
    // A type without a button in the dictionary is ignored.
    if (const Handle<FooterButton>* tab = FooterButtons.TryGetValue(type)) (*tab)->Notify(show);
}

void FooterController::CheckCollectionNotification() {
    CheckNotifications(Type::Collection, CollectionController::CheckSeenFoods());
}

void FooterController::CheckHeroesNotification() {
    CheckNotifications(Type::Heroes, UIManager::IsThereHeroesToSee());
}

void FooterController::OnFirstFrame() {
    for (const auto& [type, tab] : FooterButtons) {
        tab->ButtonText->SetText(std::string(Engine::EnumName(type)));
        // The listener outlives this loop, so it takes its own copy of the type.
        tab->Button->onClick.Subscribe(*this, [this, tapped = type] { OnTap(tapped); });
        CheckFooterLocked(*tab);
    }
    // This comes after the loop because Lock also closes a tab and would undo an earlier opening.
    ClickFooter(Type::Home);
}

void FooterController::OnTap(Type type) {
    if (FooterButtons.At(type)->IsLocked) return;
    ClickFooter(type);
    PlayInterfaceSound(&SettingsConfig::buttonClick);
    SettingsConfig::ButtonHaptic();
}

}  // namespace Dumbwaiter::Home
