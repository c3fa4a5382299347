/*
 * Throws a Failure when the state of the game contradicts itself. CheckFrame looks at warnings and
 * saved coins at any time, and during a fight also at the purse, cells, pieces, actors and pools.
 * CheckScene and CheckHandsOff walk the active objects instead, the latter on the condition that
 * no finger is down. The links between cells, pins and pieces are followed from both ends, because
 * a link broken on one side can look whole from the other.
 */
#include "soak/invariants.h"

#include "engine/core/time.h"
#include "engine/storage/save_store.h"
#include "game/entity_system/enemies/boss.h"
#include "general/currency_keys.h"
#include "general/scene_names.h"
#include "soak/failure.h"
#include "soak/survey.h"
#include "support/fight_app.h"

namespace Soak {
namespace {

using namespace Dumbwaiter;
using namespace Dumbwaiter::Game;
using Testing::FightApp;

// Compares addresses, so an equal piece elsewhere does not count. A piece that is listed twice
// gives 2, which the callers reject just as they do 0.
std::ptrdiff_t Count(const ItemList& pieces, const Item* piece) {
    return std::ranges::count(pieces, piece, &Handle<Item>::Get);
}

void CheckCells() {
    for (const Handle<Tile>& cell : GridManager::Grid()) {
        const Pin* pin = cell->Slot();
        if (!pin) continue;
        Require(!pin->IsInPool() && pin->Tile() == cell.Get(), "a cell holds a pin that is not on it");
        Require(Count(FightApp::Grid().Items(), pin->Owner()) == 1,
                "a cell holds a piece that the grid lacks");
    }
}

void CheckPiece(const Item& piece, bool isOnGrid) {
    Require(!piece.IsInPool(), "a pooled piece is still listed");
    // Exactly one of the two owners must claim the piece, and it must be the one whose list it was
    // found in.
    Require(piece.IsOnGrid() == isOnGrid && piece.IsInTray() != isOnGrid, "a piece mistakes its owner");
    Require(!isOnGrid || piece.IsBought(), "a piece lies on the grid unpaid");
    for (const Handle<Pin>& pin : piece.Pins()) {
        if (!pin) continue;
        Require(!pin->IsInPool() && pin->Owner() == &piece, "a piece has a pin that is not its own");
        const Tile* cell = pin->Tile();
        // On the grid the cell must lead back to this very pin. In the tray a pin must have no
        // cell at all.
        Require(isOnGrid ? cell && cell->Slot() == pin.Get() : !cell, "a piece and its cells disagree");
    }
}

template <class Actor>
void CheckActors() {
    for (const Handle<Actor>& actor : Actor::Query()) {
        Require(!actor->IsInPool() && actor->Object().IsActive(), "{} fights from its pool", actor->Name());
    }
}

void CheckPools() {
    for (const ObjectPooler::PoolQueue& pool : ObjectPooler::Require().PoolDictionary()) {
        // Resting objects hang below their pool's parent, so a child that was never queued, or one
        // queued twice, upsets the count.
        Require(pool.queued.size() == pool.parent->Children().size(), "{} has lost count",
                pool.parent->Name());
        for (const Handle<PoolingBehaviourBase>& queued : pool.queued) {
            const SceneObject& object = queued->Object();
            Require(queued->IsInPool() && !object.IsActiveSelf() && object.Parent() == pool.parent.Get(),
                    "{} is queued and in use", object.Name());
        }
    }
}

void CheckLiesOnItsCells(const Item& piece) {
    constexpr float kSlack = 0.05F;
    for (const Handle<Pin>& pin : piece.Pins()) {
        if (!pin) continue;
        // Measured in the plane, so depth does not matter. The pin must have a cell, which holds
        // for pieces on the grid, the only ones passed in.
        const float gap =
            glm::distance(Vec2(pin->Object().Position()), Vec2(pin->Tile()->Object().Position()));
        Require(gap < kSlack, "{} lies {} beside its cells", piece.Data().Name(), gap);
    }
}

}  // namespace

bool IsInFight() {
    // The scene is tested first, so that the fight is not asked for in another scene.
    return IsActiveScene(kGameScene) && FightApp::Fight().IsGameStarted();
}

void CheckFrame(const Testing::TestApp& app) {
    if (!app.warnings.empty()) throw Failure("the game complained: " + app.warnings.front());
    Require(Engine::SaveStore::Get().GetInt(kSoftCurrencyKey) >= 0, "the saved coins are negative");
    if (!IsInFight()) return;

    Require(FightApp::Fight().InGameCurrency() >= 0, "the purse is negative");
    CheckCells();
    for (const Handle<Item>& piece : FightApp::Grid().Items()) CheckPiece(*piece, true);
    for (const Handle<Item>& piece : FightApp::Tray().Stock()) CheckPiece(*piece, false);
    CheckActors<Hero>();
    CheckActors<Enemy>();
    CheckActors<Boss>();
    CheckPools();
}

void CheckScene() {
    VisitActive([](const SceneObject& object) {
        // One sum covers both coordinates: an infinity or NaN in either keeps it from being
        // finite, and opposite infinities add up to NaN.
        Require(std::isfinite(object.Position().x + object.Position().y), "{} is nowhere", object.Name());
        const auto* pooled = object.Find<PoolingBehaviourBase>();
        if (!pooled) return;
        Require(!pooled->IsInPool(), "{} is pooled and active", object.Name());
        if (const auto* piece = dynamic_cast<const Item*>(pooled)) {
            Require(Count(FightApp::Grid().Items(), piece) + Count(FightApp::Tray().Stock(), piece) == 1,
                    "{} belongs to neither the grid nor the tray, or to both", piece->Data().Name());
        }
    });
}

void CheckHandsOff() {
    if (!IsInFight()) return;
    for (const Item* piece : AllActive<Item>()) {
        Require(!piece->IsDragging(), "{} is dragged by no finger", piece->Data().Name());
        // A pause also holds up a piece that is shrinking back to its place.
        if (piece->IsOnGrid() && FightApp::Fight().IsShopOpen() && Engine::Time::Scale() > 0)
            CheckLiesOnItsCells(*piece);
    }
}

}  // namespace Soak
