#pragma once

#include <optional>

#include "game/elevator/item.h"
#include "support/test_app.h"

namespace Testing {

/// A player. It reads the game's state as a person reads the screen, and acts through pointer input alone.
class Bot {
public:
    using Item = Dumbwaiter::Game::Item;

    enum class Style { Sensible, BuysNothing };

    struct Run {
        bool ended = false;
        bool won = false;
        int floorsCleared = 0;
        /// Game time, with the moments that the bot's own drags take.
        float seconds = 0;
        /// Of the shops from the second floor on: how many there were, and how many had an affordable offer.
        int paidShops = 0;
        int affordableShops = 0;
    };

    explicit Bot(TestApp& app, Style style = Style::Sensible) : app(app), style(style) {}

    /// Plays the fight scene from wherever it stands until the end panel shows.
    Run PlayRun(float maxSeconds = 900);
    /// Buys, merges and rerolls for as long as that is worth while.
    void Shop();

    /// Until the tray stands still and takes input; false when the run ends instead.
    bool WaitForShop(float maxSeconds = 300);
    /// Drops the piece with the top left square of its footprint on that cell.
    void Place(Item& piece, Engine::Vec2i topLeftCell);
    void DropOn(Item& piece, const Item& target);
    void PutBack(Item& piece);
    void Reroll();
    /// Taps Battle and waits for the shop to close.
    void Battle();
    /// Leaves the end panel.
    void Continue();

    /// The first place where the piece would lie on free cells.
    static std::optional<Engine::Vec2i> FindRoom(const Item& piece);
    /// A world point by which the piece can be picked up.
    static Engine::Vec2 GripOf(const Item& piece);

private:
    /// Drags the piece until `part` of it is over `goal`, and lets go.
    void Carry(Item& piece, const Engine::SceneObject& part, Engine::Vec2 goal);
    bool TryMergeOnGrid();
    bool TryBuy();
    bool TryReroll();

    TestApp& app;
    Style style;
};

}  // namespace Testing
