#include "app/game_types.h"
#include "game/effects/pooled_effect.h"
#include "game/elevator/background_manager.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/hero_manager.h"
#include "game/elevator/item.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/entity_system/enemies/boss.h"
#include "game/entity_system/enemies/enemy.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "game/projectile_system/projectile.h"
#include "game/ui/ui_manager.h"

namespace Dumbwaiter {

void AddFightTypes(Engine::TypeRegistry& types) {
    using namespace Game;
    types.Add<GameManager, BackgroundManager, HeroManager, GridManager, StockManager>();
    types.Add<Hero, Enemy, Boss, Projectile, Item, Tile, Pin, HitEffect, DieEffect, MergeEffect>();
    types.Add<UI::EndGameController, UI::Reward>();
    types.AddAs<UI::UIManager>("GameUIManager");
}

}  // namespace Dumbwaiter
