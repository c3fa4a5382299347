/*
 * Plays a fight by pointer input and picks its shop moves by how much they raise the worth of the
 * foods on the grid. PlayRun goes floor by floor: wait for the shop, shop, start the battle, wait
 * until the wave index rises or the game is over. Shop tries a merge, then a purchase, then a
 * reroll, and begins again after each move, because stock, purse and grid may have changed.
 * Merges, purchases and returns to the tray all end in Carry, which does the drag.
 */
#include "support/bot.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "game/ui/ui_manager.h"
#include "support/food_worth.h"

namespace Testing {
namespace {

using namespace Dumbwaiter;
using namespace Dumbwaiter::Game;

/// Long enough for a slide, or for a panel's entrance.
constexpr float kSettleSeconds = 0.6F;

GameManager& Fight() {
    return GameManager::Require();
}
StockManager& Tray() {
    return StockManager::Require();
}

const SceneObject& AnchorOf(const Item& piece) {
    return piece.Pins()(piece.AnchorIndex().x, piece.AnchorIndex().y)->Object();
}

bool IsAffordable(const Handle<Item>& offer) {
    return offer->IsBought() || offer->Cost() <= Fight().InGameCurrency();
}

// Two pieces are twins when they share the same data object, not merely equal values. A food
// without a next tier has none, as there is nothing to merge into.
Item* TwinOnGrid(const Item& piece) {
    if (!piece.Data().NextTier) return nullptr;
    for (const Handle<Item>& other : GridManager::Require().Items()) {
        if (other.Get() != &piece && &other->Data() == &piece.Data()) return other.Get();
    }
    return nullptr;
}

bool IsFree(Vec2i index, const Item* leaving) {
    const Tile* cell = GridManager::GetTile(index.x, index.y);
    if (!cell || !cell->Object().IsActive()) return false;
    // Cells held by the leaving piece count as free, so a swap can be judged before anything is
    // moved.
    return cell->IsPlaceable() || (cell->Slot() && cell->Slot()->Owner() == leaving);
}

/// How many of the piece's sides would face a free cell; nothing when it does not fit.
std::optional<int> OpenSides(const Item& piece, Vec2i topLeft, const Item* leaving) {
    int sides = 0;
    for (int x = 0; x < piece.Pins().Width(); ++x) {
        for (int y = 0; y < piece.Pins().Height(); ++y) {
            if (!piece.Pins()(x, y)) continue;
            const Vec2i cell = topLeft + Vec2i(x, y);
            if (!IsFree(cell, leaving)) return std::nullopt;
            // The piece's own cells are free as well and are counted here: a piece of two cells
            // gets 2 extra. That is the same wherever it lies, so places can still be compared. A
            // single cell scores 2 in the corner of an empty grid and 4 in the middle.
            for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)})
                sides += IsFree(cell + step, leaving) ? 1 : 0;
        }
    }
    return sides;
}

bool IsOverCell(Vec2 point) {
    return Engine::Physics::Get().PointTest(point, Engine::LayerMask::Of({"Tile"})) != nullptr;
}

/// A drop counts only while the piece's middle is over a cell, and that of an L may lie over a hole. Answers
/// a shift that mends this and keeps the anchor within its cell.
Vec2 NudgeOntoGrid(Vec2 anchor, Vec2 middle) {
    // A goal off the grid, such as the tray, needs no shift.
    if (!IsOverCell(anchor)) return {};
    const GridManager& grid = GridManager::Require();
    // A quarter of a cell's pitch. An anchor aimed at the middle of its cell has half a pitch to
    // the edge, so it stays inside.
    const float step = 0.25F * grid.Pitch().x * grid.GridTransform->WorldScale().x;
    constexpr float kSlack = 0.02F;
    for (const Vec2 way : {Vec2(0), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 point = middle + way * step;
        // Both points must hit, so a middle right on the edge of a cell is turned down. The zero
        // shift is tried first and wins when the middle already lies well.
        if (IsOverCell(point - kSlack) && IsOverCell(point + kSlack)) return way * step;
    }
    return {};
}

/// Of the grid with `added` on it and `leaving` off it; either may be null.
float GridWorth(const ItemData* added, const Item* leaving) {
    std::vector<const ItemData*> foods;
    for (const Handle<Item>& piece : GridManager::Require().Items()) {
        if (piece.Get() != leaving) foods.push_back(&piece->Data());
    }
    if (added) foods.push_back(added);
    return FoodWorth(foods);
}

/// One way to use an offer: merged into `twin`, or else placed, in the stead of `replaced` if there is one.
struct Purchase {
    Item* offer = nullptr;
    Item* twin = nullptr;
    Item* replaced = nullptr;
    float gain = 0;

    // The added 1 keeps a price of 0 from dividing by zero. A gain of 12 at a cost of 5 gives 12 /
    // 6 = 2, while a piece already bought keeps the full 12.
    float GainForPrice() const {
        return gain / static_cast<float>(offer->IsBought() ? 1 : offer->Cost() + 1);
    }
};

Purchase BestUseOf(Item& offer) {
    const float now = GridWorth(nullptr, nullptr);
    // A merge takes the twin off and puts the next tier in, so it needs no room and is considered
    // before anything else.
    if (Item* twin = TwinOnGrid(offer))
        return {.offer = &offer, .twin = twin, .gain = GridWorth(offer.Data().NextTier, twin) - now};
    if (Bot::FindRoom(offer)) return {.offer = &offer, .gain = GridWorth(&offer.Data(), nullptr) - now};

    // The gain stays 0 unless a swap betters the grid, and TryBuy passes over an offer without
    // gain.
    Purchase best{.offer = &offer};
    for (const Handle<Item>& piece : GridManager::Require().Items()) {
        // Wounded heroes may not survive the loss of a health food.
        if (piece->Data().TryGetValue("HealthBoost") || !Bot::FindRoom(offer, piece.Get())) continue;
        const float gain = GridWorth(&offer.Data(), piece.Get()) - now;
        if (gain > best.gain) best = {.offer = &offer, .replaced = piece.Get(), .gain = gain};
    }
    return best;
}

float SumOfHealthShares() {
    float sum = 0;
    for (const Handle<Hero>& hero : Hero::Query()) sum += hero->Health() / hero->MaxHealth();
    return sum;
}

}  // namespace

Bot::Run Bot::PlayRun(float maxSeconds) {
    Run run;
    // Ends the subscription with this call, as the handler writes to a local variable.
    const Engine::Lifetime playing;
    Fight().OnGameOver.Subscribe(playing, [&](bool isVictory) { run.won = isVictory; });
    // Unscaled, so a slowed or halted game still uses up the allowed seconds.
    const double start = Engine::Time::Unscaled();
    const auto elapsed = [&] { return static_cast<float>(Engine::Time::Unscaled() - start); };

    // The largest line-up seen so far, and at least 1 to divide by. With four heroes at first and
    // two left at half health, the mean share is (0.5 + 0.5) / 4 = 0.25.
    float heroCount = 1;
    while (elapsed() < maxSeconds && WaitForShop(maxSeconds - elapsed())) {
        const int floor = Fight().CurrentWaveIndex();
        heroCount = std::max(heroCount, static_cast<float>(Hero::Query().size()));
        if (floor > 0) {
            ++run.paidShops;
            if (std::any_of(Tray().Stock().begin(), Tray().Stock().end(), IsAffordable))
                ++run.affordableShops;
        }
        if (style == Style::Sensible) Shop();
        Battle();
        std::ignore = app.RunUntil([&] { return Fight().CurrentWaveIndex() > floor || Fight().IsGameOver(); },
                                   maxSeconds - elapsed());
        // The array has kMaxFloors entries, and at() throws for a floor beyond them.
        run.healthAfterFloor.at(floor) = SumOfHealthShares() / heroCount;
        run.bossSeconds = WatchBossFight(maxSeconds - elapsed());
    }
    run.ended = Fight().IsGameOver();
    run.floorsCleared = Fight().CurrentWaveIndex();
    run.seconds = elapsed();
    run.healthLeft = SumOfHealthShares() / heroCount;
    for (const Handle<Item>& piece : GridManager::Require().Items())
        run.highestTier = std::max(run.highestTier, piece->Data().tier);
    return run;
}

float Bot::WatchBossFight(float maxSeconds) {
    // The index equals the number of waves once the last one is cleared: with three waves the
    // shops come at 0, 1 and 2, and the boss at 3.
    if (Fight().CurrentWaveIndex() < std::ssize(Fight().CurrentLevel().Waves)) return 0;
    const double start = Engine::Time::Unscaled();
    std::ignore = app.RunUntil([] { return Fight().IsGameOver(); }, maxSeconds);
    return static_cast<float>(Engine::Time::Unscaled() - start);
}

bool Bot::WaitForShop(float maxSeconds) {
    if (!app.RunUntil([] { return Fight().IsShopOpen() || Fight().IsGameOver(); }, maxSeconds)) return false;
    app.RunFor(kSettleSeconds);
    // The tray may have been on its way out.
    if (!Fight().IsGameOver() && !Fight().IsShopOpen()) return WaitForShop(maxSeconds);
    // Running out of time and the end of the run both answer false; PlayRun tells them apart
    // afterwards by IsGameOver.
    return !Fight().IsGameOver();
}

void Bot::Shop() {
    // A drag that does not take leaves the same move to be tried again, so the number of moves is
    // bounded.
    constexpr int kMaxMoves = 40;
    for (int move = 0; move < kMaxMoves && Fight().IsShopOpen(); ++move) {
        if (!TryMergeOnGrid() && !TryBuy() && !TryReroll()) return;
    }
}

bool Bot::TryMergeOnGrid() {
    for (const Handle<Item>& piece : GridManager::Require().Items()) {
        if (const Item* twin = TwinOnGrid(*piece)) {
            DropOn(*piece, *twin);
            // Leaves the loop at once, since the drop may change the list that it walks.
            return true;
        }
    }
    return false;
}

bool Bot::TryBuy() {
    std::optional<Purchase> best;
    for (const Handle<Item>& offer : Tray().Stock()) {
        if (!IsAffordable(offer)) continue;
        const Purchase use = BestUseOf(*offer);
        if (use.gain > 0 && (!best || use.GainForPrice() > best->GainForPrice())) best = use;
    }
    if (!best) return false;

    // The old piece has to go first: FindRoom below is asked without a leaving piece and sees only
    // cells that are really free.
    if (best->replaced) PutBack(*best->replaced);
    if (best->twin) {
        DropOn(*best->offer, *best->twin);
    } else if (const auto room = FindRoom(*best->offer)) {
        Place(*best->offer, *room);
    }
    return true;
}

bool Bot::TryReroll() {
    constexpr int kCheapFood = 10;
    const int price = Tray().ReRollCost;
    const bool isLastShop = Fight().CurrentWaveIndex() + 1 == std::ssize(Fight().CurrentLevel().Waves);
    // The next shop's offers come free, so a dear reroll needs a full purse.
    const int reserve = kCheapFood + (isLastShop ? 0 : price);
    if (!Tray().ReRollButton->IsInteractable() || Fight().InGameCurrency() < price + reserve) return false;
    Reroll();
    return true;
}

std::optional<Vec2i> Bot::FindRoom(const Item& piece, const Item* leaving) {
    std::optional<Vec2i> best;
    int fewestSides = std::numeric_limits<int>::max();
    for (int y = 0; y < GridManager::Grid().Height(); ++y) {
        for (int x = 0; x < GridManager::Grid().Width(); ++x) {
            const auto sides = OpenSides(piece, {x, y}, leaving);
            // Only a smaller count replaces the best, so among equals the first place stays, by
            // row and then by column.
            if (!sides || *sides >= fewestSides) continue;
            fewestSides = *sides;
            best = Vec2i(x, y);
        }
    }
    return best;
}

Vec2 Bot::GripOf(const Item& piece) {
    return AnchorOf(piece).Position();
}

void Bot::Place(Item& piece, Vec2i topLeftCell) {
    // The drag aims the anchor and not the corner: top left (2, 1) with the anchor at (1, 0) means
    // cell (3, 1).
    const Vec2i cell = topLeftCell + piece.AnchorIndex();
    Carry(piece, AnchorOf(piece), GridManager::Grid()(cell.x, cell.y)->Object().Position());
}

void Bot::DropOn(Item& piece, const Item& target) {
    // On the grid, anchor goes to anchor so that the two footprints line up. In the tray, the
    // objects' own positions are matched.
    if (target.IsOnGrid()) return Carry(piece, AnchorOf(piece), AnchorOf(target).Position());
    Carry(piece, piece.Object(), target.Object().Position());
}

void Bot::PutBack(Item& piece) {
    const Engine::SpriteRenderer& board = *Tray().ContainerBackground;
    const Vec2 freeCorner = board.WorldBounds().Max() - 0.3F;
    Carry(piece, piece.Object(), freeCorner);
}

void Bot::Carry(Item& piece, const SceneObject& part, Vec2 goal) {
    constexpr float kLiftSeconds = 0.25F;
    const Vec2 grip = GripOf(piece);
    const Vec2 raised = grip + Vec2(0, 1);
    app.Press(grip);
    app.MoveTo(raised);
    app.RunFor(kLiftSeconds);
    // Measured only after the lift, since the piece may sit differently under the finger by then.
    // The pointer then moves by the distance that the part still lacks: from (0, 1) to a goal of
    // (3, 4) that is (3, 3).
    const Vec2 shift = goal - Vec2(part.Position());
    app.MoveTo(raised + shift + NudgeOntoGrid(goal, Vec2(piece.Object().Position()) + shift));
    app.Release();
    app.RunFor(kLiftSeconds);
}

void Bot::Reroll() {
    app.Tap(Tray().ReRollButton->Object());
    app.Step();
}

void Bot::Battle() {
    app.Tap(Tray().BattleButton->Object());
    // Waits a second at most and does not report a shop that stays open; callers go on to wait for
    // the next state themselves.
    std::ignore = app.RunUntil([] { return !Fight().IsShopOpen(); }, 1);
}

void Bot::Continue() {
    app.RunFor(kSettleSeconds);
    app.Tap(UI::UIManager::Require().EndGameController->continueButton->Object());
    app.RunFor(kSettleSeconds);
}

}  // namespace Testing
