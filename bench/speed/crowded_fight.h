#pragma once

#include <functional>
#include <optional>

#include "engine/services/log_sink.h"
#include "support/fight_app.h"

namespace Bench {

/// The real fight in a steady state: four heroes who cannot fall throw salvos, some of them explosive, at
/// the shipped enemies, and each enemy that dies is replaced. Every hit is logged, as in the game.
class CrowdedFight {
public:
    /// Attaches a window to the app, such as `Testing::OffscreenWindow::Attach`.
    using Attach = std::function<void(Testing::TestApp&)>;

    /// Plays until the crowd has closed in and the pools have grown. Draws only when given a window.
    explicit CrowdedFight(std::size_t enemyCount, const Attach& attachWindow = {});

    void Step();

    /// Both since the warm-up.
    std::size_t ObjectsCreatedBesidesExplosions() const;
    int Hits() const { return hits; }

private:
    void FieldHeroes();
    void BoostHeroes();
    void ReplaceTheFallen();

    Testing::FightApp app;
    Engine::LogSink log{app.SaveFolder()};
    std::size_t enemyCount;
    std::size_t spawned = 0;
    std::size_t objectsAtStart = 0;
    std::size_t objectsPerExplosion = 0;
    int explosions = 0;
    int hits = 0;
};

}  // namespace Bench
