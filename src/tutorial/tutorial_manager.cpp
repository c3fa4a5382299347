/*
 * Sends a new player straight into the fight and runs the two scripts one after the other. A
 * script that the save marks as completed returns at once, so a later launch goes on with the one
 * still open.
 */
#include "tutorial/tutorial_manager.h"

#include "corvane/cv_hand/cv_hand.h"
#include "corvane/cv_ui/cv_button.h"
#include "general/save_handler.h"

namespace Dumbwaiter {

void TutorialManager::Describe(Fields& fields) {
    fields.Required("firstPlayLevel", firstPlayLevel);
    fields.Required("FirstPlayHero", firstPlayHero);
}

bool TutorialManager::IsFirstPlayTutorialCompleted() {
    return SaveHandler::IsFirstPlayTutorialCompleted();
}

void TutorialManager::SetFirstPlayTutorialCompleted(bool completed) {
    SaveHandler::SetFirstPlayTutorialCompleted(completed);
}

bool TutorialManager::IsHeroChooseTutorialCompleted() {
    return SaveHandler::IsHeroChooseTutorialCompleted();
}

void TutorialManager::SetHeroChooseTutorialCompleted(bool completed) {
    SaveHandler::SetHeroChooseTutorialCompleted(completed);
}

void TutorialManager::OnAwake() {
    if (IsFirstPlayTutorialCompleted() || IsGameScene()) return;
    // Set before the scene loads, so that the fight finds a hero in the line-up.
    SaveHandler::SetHeroSlot(*firstPlayHero, 0);
    Engine::Scene::Get().Load(kGameScene);
}

Routine TutorialManager::Start() {
    CVButton::LockAll(false);
    co_await FirstPlayTutorial();
    co_await HeroChooseTutorial();
}

void TutorialManager::TakeOverScene(const Engine::Lifetime& script) {
    CVButton::LockAll(true);
    // Ends with the script, so a later change of scene abandons nothing.
    Engine::Scene::Get().onUnloading.Subscribe(script, [this] { Abandon(); });
}

void TutorialManager::Abandon() {
    // This also ends Start, so the second script does not follow. A stopped script cannot tidy up
    // after itself, hence the two calls below.
    StopAllRoutines();
    CVHand::StopAnimation();
    CVButton::LockAll(false);
}

}  // namespace Dumbwaiter
