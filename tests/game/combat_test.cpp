#include <set>

#include <gmock/gmock.h>

#include "engine/text/text_renderer.h"
#include "game/elevator/hero_manager.h"
#include "game/projectile_system/projectile.h"
#include "general/save_handler.h"
#include "support/fight_app.h"

namespace Dumbwaiter::Game {
namespace {

using Testing::FightApp;

/// One hero without critical hits, waiting in the first shop; the actors run there too.
class CombatTest : public testing::Test {
protected:
    CombatTest() {
        SaveHandler::EmptyHeroSlot(1);
        app.OpenShop();
        Hero().SetCriticalChance(0);
        shot.Speed = 10;
    }

    static Game::Hero& Hero() { return FightApp::Hero(); }
    static Vec2 Above(float x, float y) { return Vec2(Hero().Object().Position()) + Vec2(x, y); }
    static float Wounds(const IEntity& actor) { return actor.MaxHealth() - actor.Health(); }

    /// Launches `shot` from far above the lift, where the hero does not reach.
    Projectile& Fire(SceneObject& target, Projectile::HitCallback onHit = {}) {
        Projectile& projectile = *Projectile::GetFromPool();
        projectile.Object().SetPosition({0, 30, 0});
        projectile.Setup(Hero(), target, shot, std::move(onHit));
        projectile.Launch();
        return projectile;
    }

    FightApp app;
    ProjectileConfig shot;
};

TEST_F(CombatTest, AnEnemyDiesAndPaysOnceHoweverManyHitsArrive) {
    Enemy& enemy = app.Spawn({0, 30}, "test/weakling");
    enemy.TakeDamage(45, true);
    enemy.TakeDamage(45, false);
    enemy.Die();
    EXPECT_EQ(app.Fight().InGameCurrency(), 2);
    EXPECT_EQ(app.host.TimesPlayed("basic_death"), 1);
    const auto* number = Engine::Scene::Get().FindActive<Engine::TextRenderer>();
    EXPECT_EQ(number->Text(), "45");
    EXPECT_EQ(number->fontSize, 68);

    EXPECT_EQ(Enemy::Query().size(), 1);
    app.Step();
    EXPECT_TRUE(Enemy::Query().empty() && enemy.IsInPool() && !enemy.MarkedForRemoval());
}

TEST_F(CombatTest, HalfOfTheHardestHitGetsHalfOfTheFontBonus) {
    Enemy& enemy = app.Spawn({0, 30});
    enemy.SetMaxHealth(100);
    enemy.TakeDamage(15, false);
    EXPECT_EQ(Engine::Scene::Get().FindActive<Engine::TextRenderer>()->fontSize, 44);
}

TEST_F(CombatTest, AHeroTurnsToTheNearestEnemyInRange) {
    const float reach =
        Hero().AttackRange() + Hero().Collider().radius + app.Spawn({0, 50}).Collider().radius;
    app.Spawn(Above(0, reach + 0.01F));
    app.Step();
    EXPECT_EQ(Hero().Target(), nullptr);
    const Enemy& far = app.Spawn(Above(0, reach - 0.01F));
    app.Step();
    EXPECT_EQ(Hero().Target(), &far);
    const Enemy& near = app.Spawn(Above(2, 4));
    app.Step();
    EXPECT_EQ(Hero().Target(), &near);
}

TEST_F(CombatTest, EveryShotOfASalvoLandsAtAnyFrameRate) {
    HeroManager::Require().GenericMultiplier.ExtraProjectileCount = 1;
    Hero().SessionModifiers.ExtraProjectileCount = 1;
    int salvos = 0;
    int hits = 0;
    Hero().OnAttack.Subscribe(Hero(), [&](IEntity&) { ++salvos; });
    Hero().OnHit.Subscribe(Hero(), [&](IEntity&) { ++hits; });
    app.Spawn(Above(3, 5));
    for (const float rate : {10.0F, 30.0F, 144.0F}) {
        app.host.frameTime = 1 / rate;
        Hero().SetAttackRange(20);
        app.RunFor(3);
        Hero().SetAttackRange(0);
        app.RunFor(2);
        EXPECT_GE(salvos, 2);
        EXPECT_EQ(std::exchange(hits, 0), 3 * std::exchange(salvos, 0)) << rate;
    }
}

TEST_F(CombatTest, ABlastReachesAsFarAsBothRadiusMultipliersSay) {
    HeroManager::Require().GenericMultiplier.ProjectileExplosionRadiusMultiplier = 2;
    Hero().SessionModifiers.ProjectileExplosionRadiusMultiplier = 1.5F;
    const ProjectileConfig& kind = *Hero().Config().Projectile;
    const Enemy& inside = app.Spawn({3 * kind.ExplodeRadius - 0.01F, 30});
    const Enemy& outside = app.Spawn({-3 * kind.ExplodeRadius - 0.01F, 30});
    Projectile& projectile = *Projectile::GetFromPool();
    projectile.Object().SetPosition({0, 30, 0});
    projectile.Setup(Hero(), Vec3(), kind);
    Hero().ProjectileExplode(projectile);
    EXPECT_EQ(Wounds(inside), Hero().Damage());
    EXPECT_EQ(Wounds(outside), 0);

    const Handle<SceneObject> effect = Engine::Scene::Get().Root().Children().back();
    EXPECT_FLOAT_EQ(effect->LocalScale().x, 3 * kind.ExplodeRadius);
    EXPECT_TRUE(app.RunUntil([&] { return !effect; }, 3));
}

TEST_F(CombatTest, AnExplodingShotHurtsOnlyThroughItsBlast) {
    Hero().SessionModifiers.ProjectileExplodeOnEndChance = 1;
    const Enemy& target = app.Spawn(Above(0, 5));
    const Enemy& bystander = app.Spawn(Above(0.6F, 5.3F));
    ASSERT_TRUE(app.RunUntil([&] { return Wounds(target) > 0; }));
    EXPECT_EQ(Wounds(target), Hero().Damage());
    EXPECT_EQ(Wounds(bystander), Hero().Damage());
}

TEST_F(CombatTest, AThrowLetsGoOfAShotThatWasGivenBackMeanwhile) {
    Projectile& projectile = *Projectile::GetFromPool();
    projectile.Setup(Hero(), Vec3(0, 30, 0), shot);
    Hero().Body.ThrowProjectile(projectile, HeroWeapon::Staff, false, 1);
    app.RunFor(0.15F);
    projectile.AddToPool();
    while (Projectile::GetFromPool() != &projectile) {
    }

    app.RunFor(0.5F);
    EXPECT_FALSE(projectile.IsLaunched());
    EXPECT_EQ(projectile.Object().Position(), Vec3(0));
    EXPECT_EQ(projectile.Size(), 1);
}

TEST_F(CombatTest, OfTwoContactsInOneStepOnlyAnAreaShotTakesBoth) {
    Enemy& target = app.Spawn({-0.3F, 33});
    app.Spawn({0.3F, 33});
    SceneObject& between = Engine::Scene::Get().Create("Between");
    between.SetPosition({0, target.Object().Position().y, 0});
    for (const bool isAoe : {false, true}) {
        shot.IsAoe = isAoe;
        int hits = 0;
        const Projectile& projectile = Fire(between, [&](IEntity&) { return ++hits > 0; });
        ASSERT_TRUE(app.RunUntil([&] { return projectile.IsInPool(); }));
        EXPECT_EQ(hits, isAoe ? 2 : 1);
    }
    std::set<Projectile*> taken;
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(taken.insert(Projectile::GetFromPool()).second);
}

TEST_F(CombatTest, AShotWhoseTargetIsGoneFindsTheNearestOther) {
    shot.FindNewTarget = true;
    Enemy& first = app.Spawn({0, 40});
    const Enemy& nearest = app.Spawn({4, 31});
    app.Spawn({-6, 31});
    const IEntity* touched = nullptr;
    Fire(first.Center(), [&](IEntity& actor) { return (touched = &actor) != nullptr; });
    first.Die();
    ASSERT_TRUE(app.RunUntil([&] { return touched != nullptr; }));
    EXPECT_EQ(touched, &nearest);
}

TEST_F(CombatTest, AFlightOfNoLengthIsCompleteAtOnce) {
    SceneObject& here = Engine::Scene::Get().Create("Here");
    here.SetPosition({0, 30, 0});
    Projectile& projectile = Fire(here);
    float progress = 0;
    projectile.OnProgress.Subscribe(here, [&](float value) { progress = value; });
    app.Step();
    EXPECT_EQ(progress, 1);
    EXPECT_TRUE(projectile.IsInPool());
}

TEST_F(CombatTest, TheLiftStopsShotsUnlessTheyIgnoreObstacles) {
    SceneObject& below = Engine::Scene::Get().Create("Below");
    below.SetPosition({0, -14, 0});
    shot.Speed = 40;
    for (const bool ignores : {false, true}) {
        shot.IgnoreObstacles = ignores;
        const Projectile& projectile = Fire(below, [](IEntity&) { return false; });
        ASSERT_TRUE(app.RunUntil([&] { return projectile.IsInPool(); }));
        EXPECT_EQ(projectile.Object().Position().y < -13, ignores);
    }
}

TEST_F(CombatTest, AReusedEnemyDoesNotDriftUpward) {
    Enemy& enemy = app.Spawn({0, 30});
    for (int life = 0; life < 10; ++life) {
        app.RunFor(1.3F);
        enemy.Setup(app.Asset<EnemyConfig>("test/dummy"));
        EXPECT_EQ(enemy.Center().LocalPosition(), Vec3(0));
        EXPECT_EQ(enemy.Center().LocalScale(), Vec3(1));
    }
}

}  // namespace

}  // namespace Dumbwaiter::Game
