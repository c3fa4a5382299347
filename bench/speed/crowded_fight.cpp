#include "speed/crowded_fight.h"

#include <array>

#include "corvane/screen_management/screen_manager.h"
#include "engine/core/random.h"
#include "game/elevator/hero_manager.h"
#include "general/save_handler.h"

namespace Bench {
namespace {

using namespace Dumbwaiter;
using Testing::FightApp;

constexpr std::array kHeroes{"heroes/basil", "heroes/pepper", "heroes/brulee", "heroes/volta"};
constexpr std::array kEnemies{"enemies/fruit_fly", "enemies/roach",    "enemies/mould",
                              "enemies/rat",       "enemies/fishbone", "enemies/onion_ghost",
                              "enemies/teapot",    "enemies/tin_can"};
constexpr int kWarmUpFrames = 3600;

std::size_t CreatedCount() {
    return Engine::Scene::Get().CreatedCount();
}

std::size_t CountObjectsOfExplosion() {
    const std::size_t before = CreatedCount();
    FightApp::Hero().Config().Projectile->ExplodeEffect.Instantiate().Destroy();
    return CreatedCount() - before;
}

}  // namespace

CrowdedFight::CrowdedFight(std::size_t enemyCount, const Attach& attachWindow) : enemyCount(enemyCount) {
    if (attachWindow) {
        attachWindow(app);
        app.Boot();
    }
    FieldHeroes();
    app.OpenShop();
    app.bot.Shop();
    app.bot.Battle();
    if (!app.RunUntil([] { return !Game::Enemy::Query().empty(); })) throw std::runtime_error("no wave came");
    BoostHeroes();

    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
    objectsPerExplosion = CountObjectsOfExplosion();
    objectsAtStart = CreatedCount();
    explosions = hits = 0;
}

void CrowdedFight::Step() {
    ReplaceTheFallen();
    app.Step();
    explosions += app.host.TimesPlayed("explosion_effect");
    hits += app.host.TimesPlayed("basic_hit");
    app.host.sounds.clear();
    app.host.pulses.clear();
}

std::size_t CrowdedFight::ObjectsCreatedBesidesExplosions() const {
    return CreatedCount() - objectsAtStart - explosions * objectsPerExplosion;
}

void CrowdedFight::FieldHeroes() {
    int slot = 0;
    for (const char* hero : kHeroes) SaveHandler::SetHeroSlot(FightApp::Asset<HeroConfig>(hero), slot++);
}

void CrowdedFight::BoostHeroes() {
    Game::HeroManager::Require().GenericMultiplier = {.HealthBoost = 1e5F,
                                                      .AttackSpeedBoost = 1,
                                                      .CriticalChanceBoost = 0.2F,
                                                      .ExtraProjectileCount = 3,
                                                      .ProjectileExplodeOnEndChance = 0.1F};
    for (const Handle<Game::Hero>& hero : Game::Hero::Query()) hero->UpdateStats();
}

void CrowdedFight::ReplaceTheFallen() {
    const Vec2 middle = FightApp::Fight().EnemySpawnPoint->Position();
    while (Game::Enemy::Query().size() < enemyCount) {
        const float across = ScreenManager::WorldWidth() * Engine::Random::Range(-0.5F, 0.5F);
        FightApp::Spawn(middle + Vec2(across, 0), kEnemies[spawned++ % kEnemies.size()]);
    }
}

}  // namespace Bench
