#include "app/game_types.h"
#include "home/home_screen.h"
#include "home/ui_manager.h"

namespace Dumbwaiter {

void AddHomeTypes(Engine::TypeRegistry& types) {
    using namespace Home;
    types.Add<HomeScreen, LevelSelector, LevelPreview, NewFeature, FooterController, FooterButton>();
    types.Add<HeroesController, HeroObject, HeroPanel>();
    types.Add<CollectionController, CollectionItemRow, CollectionItem>();
    types.AddAs<UIManager>("HomeUIManager");
}

}  // namespace Dumbwaiter
