/*
 * Keeps the money counters, found by string key, in step with the save and the current fight.
 * Creation subscribes to the save handler's event and then refreshes once, so the counters are
 * filled without waiting for the first event. A full refresh and a single SetCurrency both end in
 * UpdateInterface, which picks the visible objects by the active scene.
 */
#include "general/top_bar/top_bar_controller.h"

#include "engine/storage/save_store.h"
#include "engine/tween/tween_animation.h"
#include "general/running_fight.h"
#include "general/save_handler.h"

namespace Dumbwaiter {

void TopBarController::Describe(Fields& fields) {
    fields.Required("currencies", currencies);
    fields.Optional("inGameObjects", inGameObjects);
}

void TopBarController::UpdateAllCurrency() {
    if (Currency* soft = FindCounter(kSoftCurrencyKey)) soft->UpdateCurrency(SaveHandler::SoftCurrency());

    Currency* inGame = FindCounter(kInGameCurrencyKey);
    const RunningFight* fight = RunningFight::Current();
    // Without a current fight there is no amount to read, so the counter keeps its last text.
    if (inGame && fight) inGame->UpdateCurrency(fight->InGameCurrency());

    UpdateInterface();
}

void TopBarController::UpdateInterface() {
    const bool inFight = IsActiveScene(kGameScene);
    for (const Handle<SceneObject>& object : inGameObjects) object->SetActive(inFight);

    Currency* soft = FindCounter(kSoftCurrencyKey);
    // A bar with no in-fight objects keeps its soft counter even during a fight.
    if (soft && inFight && !inGameObjects.empty()) soft->Object().SetActive(false);
}

void TopBarController::SetCurrency(const std::string& key, int value) {
    Currency* counter = FindCounter(key);
    if (!counter) return;

    counter->UpdateCurrency(value);
    if (auto* animation = counter->Object().Find<Engine::TweenAnimation>()) animation->Restart();
    // The counter's key is also the save key, so the two names must stay equal.
    Engine::SaveStore::Get().SetInt(key, value);
    UpdateInterface();
}

Currency* TopBarController::FindCounter(const std::string& key) const {
    const Handle<Currency>* counter = currencies.TryGetValue(key);
    return counter ? counter->Get() : nullptr;
}

void TopBarController::OnCreate() {
    SaveHandler::OnUpdateCurrencyUI().Subscribe(*this, [this] { UpdateAllCurrency(); });
    UpdateAllCurrency();
}

}  // namespace Dumbwaiter
