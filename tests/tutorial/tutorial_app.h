#pragma once

#include <gtest/gtest.h>

#include "general/save_handler.h"
#include "general/scene_names.h"
#include "support/fight_app.h"
#include "support/tutorial_bot.h"

namespace Testing {

/// A fresh install with the shipped data, in long frames. It is not started yet.
class TutorialApp : public GameApp {
public:
    /// How many gestures the hand shows in each tutorial.
    static constexpr int kFirstPlayGestures = 7;
    static constexpr int kHeroChooseGestures = 7;

    explicit TutorialApp(std::uint64_t seed = 1) : GameApp({}, seed) { host.frameTime = 0.1F; }

    /// The save as the first fight leaves it.
    static void SkipFirstPlay() {
        Dumbwaiter::SaveHandler::SetFirstPlayTutorialCompleted(true);
        Dumbwaiter::SaveHandler::SetHeroSlot(Hero("basil"), 0);
    }

    static const Dumbwaiter::HeroConfig& Hero(const std::string& name) {
        return FightApp::Asset<Dumbwaiter::HeroConfig>("heroes/" + name);
    }

    TutorialBot newcomer{*this};
};

}  // namespace Testing
