#pragma once

#include "soak/dice.h"
#include "support/game_app.h"

namespace Soak {

/// The shipped game, launched as its `main` does.
class PlayerApp : public Testing::GameApp {
public:
    using GameApp::GameApp;

    /// Gives the save the progress of someone who has played for a while.
    void Advance(Dice& dice);
    /// Quits wherever the game stands.
    void Relaunch();
    /// Taps whatever closes the open popups.
    void ClosePopups();
    /// From anywhere: the bots finish the tutorials and a run, and return to the home scene.
    void PlayToTheEnd();

private:
    void StartRun();
};

}  // namespace Soak
