#pragma once

#include "corvane/essentials/base/singleton.h"
#include "data/levels/level_data.h"
#include "general/first_play_hero_source.h"
#include "general/scene_names.h"

namespace Dumbwaiter {

/// Leads a new player by the hand, first through a scripted fight and then through the Heroes tab, with
/// every other button locked. It outlives the scenes; each of them needs a `CVHand`.
/// The two scripts are first_play_tutorial.cpp and hero_choose_tutorial.cpp.
class TutorialManager final : public Singleton<TutorialManager>, public FirstPlayHeroSource {
public:
    void Describe(Fields& fields) override;

    const HeroConfig& FirstPlayHero() const override { return *firstPlayHero; }

    static bool IsFirstPlayTutorialCompleted();
    static void SetFirstPlayTutorialCompleted(bool completed);
    static bool IsHeroChooseTutorialCompleted();
    static void SetHeroChooseTutorialCompleted(bool completed);
    static bool IsGameScene() { return IsActiveScene(kGameScene); }
    static bool IsHomeScene() { return IsActiveScene(kHomeScene); }

private:
    bool DontDestroy() const override { return true; }
    void OnAwake() override;
    void OnFirstFrame() override { StartRoutine(Start()); }

    Routine Start();
    Routine FirstPlayTutorial();
    Routine HeroChooseTutorial();

    /// Locks every button. Should the scene end while `script` lives, the onboarding is abandoned.
    void TakeOverScene(const Engine::Lifetime& script);
    /// Frees the buttons and teaches nothing more until the next launch.
    void Abandon();

    /// It needs two floors, and the first food of its table needs a next tier.
    const LevelData* firstPlayLevel = nullptr;
    const HeroConfig* firstPlayHero = nullptr;
};

}  // namespace Dumbwaiter
