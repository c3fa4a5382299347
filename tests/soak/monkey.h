#pragma once

#include <map>

#include "soak/player_app.h"

namespace Soak {

/// Random input, much of it aimed at live buttons, pieces and cells. The invariants are checked after each
/// frame. Fingers stay down from one move to the next, so the moves overlap.
class Monkey {
public:
    Monkey(PlayerApp& app, Dice& dice) : app(app), dice(dice) {}

    /// Stops at the end of the move in which that many frames are over, and answers how many they were.
    int Play(int frameCount);
    /// Lifts every finger and closes the debug console.
    void LetGo();

private:
    using Action = Engine::PointerInput::Action;
    using Vec2 = Engine::Vec2;

    void MakeMove();
    void TapButton();
    void TapAnywhere();
    void Swipe();
    void CarryPiece();
    void HoldFinger();
    void MoveHeldFinger();
    void LiftFinger();
    void Wait();
    void FollowHand();
    /// The bot plays on, to where the grid is full or the boss comes; those frames do not count.
    void SkipFloors();
    void PressKey();
    void LoseFocus();
    void Resize();
    void ChangeFrameRate();
    void UseConsole();
    void Relaunch();

    /// Positions are window pixels.
    Vec2 Anywhere();
    Vec2 OnButton();
    Vec2 OnPiece();
    Vec2 OnCell();
    Vec2 AnyTarget();

    int FreeFinger();
    void Send(Action action, int finger, Vec2 position);
    void Tap(Vec2 position);
    void Glide(int finger, Vec2 to);
    void TypeKey(Engine::Key key);
    void Step(int count = 1);

    PlayerApp& app;
    Dice& dice;
    /// Where each finger that is down is.
    std::map<int, Vec2> fingers;
    int frames = 0;
    /// In the debug console. That takes effect at the next launch.
    bool hasEditedProgress = false;
};

}  // namespace Soak
