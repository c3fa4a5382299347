#pragma once

#include <functional>
#include <optional>

#include "support/bot.h"

namespace Testing {

/// A new player. It watches the tutorials' hand and copies it by pointer input, knowing nothing of their
/// scripts; while no hand shows it plays the fight on its own. It can take over at any point.
class TutorialBot {
public:
    /// Where the hand pressed and let go, in the world; the same point for a tap.
    struct Gesture {
        Engine::Vec2 from{};
        Engine::Vec2 to{};
    };

    explicit TutorialBot(TestApp& app, Bot::Style style = Bot::Style::Sensible) : app(app), style(style) {}

    /// Follows the hand until both tutorials are saved and it has gone; false when that takes too long.
    /// `beforeEachMove` is for meddling.
    [[nodiscard]] bool Finish(const std::function<void()>& beforeEachMove = {});
    /// Copies that many gestures; false when the hand stays away.
    [[nodiscard]] bool Follow(int gestures = 1);
    /// Plays on until the hand shows; false when it does not.
    [[nodiscard]] bool WaitForHand();
    /// Watches one whole gesture; nothing when the hand is hidden or goes meanwhile.
    std::optional<Gesture> Watch();

    static bool IsHandShown();

private:
    void Copy(const Gesture& gesture);
    /// One move of those that no hand asks for, or a short wait.
    void PlayUnguided();
    bool TryClosePopup();

    TestApp& app;
    Bot::Style style;
};

}  // namespace Testing
