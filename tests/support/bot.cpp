#include "support/bot.h"

#include "engine/core/time.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"
#include "game/ui/ui_manager.h"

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

Item* TwinOnGrid(const Item& piece) {
    if (!piece.Data().NextTier) return nullptr;
    for (const Handle<Item>& other : GridManager::Require().Items()) {
        if (other.Get() != &piece && &other->Data() == &piece.Data()) return other.Get();
    }
    return nullptr;
}

bool Fits(const Item& piece, Vec2i topLeft) {
    for (int x = 0; x < piece.Pins().Width(); ++x) {
        for (int y = 0; y < piece.Pins().Height(); ++y) {
            const Tile* cell = GridManager::GetTile(topLeft.x + x, topLeft.y + y);
            if (piece.Pins()(x, y) && !(cell && cell->Object().IsActive() && cell->IsPlaceable()))
                return false;
        }
    }
    return true;
}

}  // namespace

Bot::Run Bot::PlayRun(float maxSeconds) {
    Run run;
    const Engine::Lifetime playing;
    Fight().OnGameOver.Subscribe(playing, [&](bool isVictory) { run.won = isVictory; });
    const double start = Engine::Time::Unscaled();
    const auto elapsed = [&] { return static_cast<float>(Engine::Time::Unscaled() - start); };

    while (elapsed() < maxSeconds && WaitForShop(maxSeconds - elapsed())) {
        if (Fight().CurrentWaveIndex() > 0) {
            ++run.paidShops;
            if (std::ranges::any_of(Tray().Stock(), IsAffordable)) ++run.affordableShops;
        }
        if (style == Style::Sensible) Shop();
        Battle();
    }
    run.ended = Fight().IsGameOver();
    run.floorsCleared = Fight().CurrentWaveIndex();
    run.seconds = elapsed();
    return run;
}

bool Bot::WaitForShop(float maxSeconds) {
    if (!app.RunUntil([] { return Fight().IsShopOpen() || Fight().IsGameOver(); }, maxSeconds)) return false;
    app.RunFor(kSettleSeconds);
    // The tray may have been on its way out.
    if (!Fight().IsGameOver() && !Fight().IsShopOpen()) return WaitForShop(maxSeconds);
    return !Fight().IsGameOver();
}

void Bot::Shop() {
    constexpr int kMaxMoves = 40;
    for (int move = 0; move < kMaxMoves && Fight().IsShopOpen(); ++move) {
        if (!TryMergeOnGrid() && !TryBuy() && !TryReroll()) return;
    }
}

bool Bot::TryMergeOnGrid() {
    for (const Handle<Item>& piece : GridManager::Require().Items()) {
        if (const Item* twin = TwinOnGrid(*piece)) {
            DropOn(*piece, *twin);
            return true;
        }
    }
    return false;
}

bool Bot::TryBuy() {
    ItemList offers = Tray().Stock();
    std::erase_if(offers, std::not_fn(IsAffordable));
    // Merges first, as they take no room; then the dearest.
    std::ranges::stable_sort(offers, std::greater{}, [](const Handle<Item>& offer) {
        return std::pair(TwinOnGrid(*offer) != nullptr, offer->Data().Cost);
    });
    for (const Handle<Item>& offer : offers) {
        if (const Item* twin = TwinOnGrid(*offer)) {
            DropOn(*offer, *twin);
            return true;
        }
        if (const auto room = FindRoom(*offer)) {
            Place(*offer, *room);
            return true;
        }
    }
    return false;
}

bool Bot::TryReroll() {
    constexpr int kCheapFood = 8;
    if (!Tray().ReRollButton->IsInteractable() || Fight().InGameCurrency() < Tray().ReRollCost + kCheapFood)
        return false;
    Reroll();
    return true;
}

std::optional<Vec2i> Bot::FindRoom(const Item& piece) {
    for (int y = 0; y < GridManager::Grid().Height(); ++y) {
        for (int x = 0; x < GridManager::Grid().Width(); ++x) {
            if (Fits(piece, {x, y})) return Vec2i(x, y);
        }
    }
    return std::nullopt;
}

Vec2 Bot::GripOf(const Item& piece) {
    return AnchorOf(piece).Position();
}

void Bot::Place(Item& piece, Vec2i topLeftCell) {
    const Vec2i cell = topLeftCell + piece.AnchorIndex();
    Carry(piece, AnchorOf(piece), GridManager::Grid()(cell.x, cell.y)->Object().Position());
}

void Bot::DropOn(Item& piece, const Item& target) {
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
    app.MoveTo(raised + goal - Vec2(part.Position()));
    app.Release();
    app.RunFor(kLiftSeconds);
}

void Bot::Reroll() {
    app.Tap(Tray().ReRollButton->Object());
    app.Step();
}

void Bot::Battle() {
    app.Tap(Tray().BattleButton->Object());
    std::ignore = app.RunUntil([] { return !Fight().IsShopOpen(); }, 1);
}

void Bot::Continue() {
    app.RunFor(kSettleSeconds);
    app.Tap(UI::UIManager::Require().EndGameController->continueButton->Object());
    app.RunFor(kSettleSeconds);
}

}  // namespace Testing
