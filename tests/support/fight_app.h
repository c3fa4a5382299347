#pragma once

#include <string>

#include "engine/assets/asset_library.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "support/bot.h"
#include "support/game_app.h"

namespace Testing {

/// The real fight scene on a level of its own, so that tests do not move with the campaign's balance:
/// three floors of one weak enemy each, a grid of 5 by 4 and no boss. The tutorials are done.
class FightApp : public GameApp {
public:
    /// `levelFields` is added to the level's file. The scene is not opened yet.
    explicit FightApp(const std::string& levelFields = "", Files files = {});

    /// Opens the fight and waits for the first shop.
    void OpenShop();
    /// Fights the present floor and waits for the next shop.
    void NextShop();
    /// Replaces the offers by these foods, at their prices.
    Dumbwaiter::Game::ItemList Offer(std::initializer_list<std::string_view> foods);
    /// Gives the food to the grid for free, by dragging it there.
    Dumbwaiter::Game::Item& Own(std::string_view food, Engine::Vec2i topLeftCell);
    /// "test/dummy" neither moves, nor hurts, nor dies.
    static Dumbwaiter::Game::Enemy& Spawn(Engine::Vec2 position, std::string_view enemy = "test/dummy");

    template <class T>
    static const T& Asset(std::string_view path) {
        const T* asset = Engine::AssetLibrary::Get().Find<T>(path);
        if (!asset) throw std::out_of_range("no asset named " + std::string(path));
        return *asset;
    }

    static auto& Fight() { return Dumbwaiter::Game::GameManager::Require(); }
    static auto& Grid() { return Dumbwaiter::Game::GridManager::Require(); }
    static auto& Tray() { return Dumbwaiter::Game::StockManager::Require(); }
    static auto& Hero(std::size_t index = 0) { return *Dumbwaiter::Game::Hero::Query().at(index); }

    Bot bot{*this};
};

}  // namespace Testing
