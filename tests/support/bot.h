#pragma once

#include <array>
#include <optional>

#include "game/elevator/item.h"
#include "support/test_app.h"

namespace Testing {

/// A player. It reads the game's state as a person reads the screen, and acts through pointer input alone.
class Bot {
public:
    using Item = Dumbwaiter::Game::Item;

    enum class Style { Sensible, BuysNothing };

    static constexpr int kMaxFloors = 10;

    struct Run {
        bool ended = false;
        bool won = false;
        int floorsCleared = 0;
        /// Game time, with the moments that the bot's own drags take.
        float seconds = 0;
        /// Of the shops from the second floor on: how many there were, and how many had an affordable offer.
        int paidShops = 0;
        int affordableShops = 0;
        /// The line-up's mean share of its health after each floor, the fallen counting as none.
        std::array<float, kMaxFloors> healthAfterFloor{};
        float healthLeft = 0;
        float bossSeconds = 0;
        /// Of the foods on the grid at the end.
        int highestTier = 0;
    };

    explicit Bot(TestApp& app, Style style = Style::Sensible) : app(app), style(style) {}

    /// Plays the fight scene from wherever it stands until the end panel shows.
    Run PlayRun(float maxSeconds = 900);
    /// Buys, merges, replaces and rerolls for as long as that is worth while.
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

    /// The snuggest place where the piece would lie on free cells, or on those of `leaving`.
    static std::optional<Engine::Vec2i> FindRoom(const Item& piece, const Item* leaving = nullptr);
    /// A world point by which the piece can be picked up.
    static Engine::Vec2 GripOf(const Item& piece);

private:
    /// Drags the piece until `part` of it is over `goal`, and lets go.
    void Carry(Item& piece, const Engine::SceneObject& part, Engine::Vec2 goal);
    /// Answers how long it lasted; 0 at once while floors remain.
    float WatchBossFight(float maxSeconds);
    bool TryMergeOnGrid();
    bool TryBuy();
    bool TryReroll();

    TestApp& app;
    Style style;
};

}  // namespace Testing
