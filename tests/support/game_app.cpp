#include "support/game_app.h"

#include "app/game_types.h"
#include "engine/storage/save_store.h"

namespace Testing {

GameApp::GameApp(Files replacedFiles, std::uint64_t seed)
    : TestApp(Setup{Dumbwaiter::GameTypes(), std::move(replacedFiles), true, seed}) {
    Boot();
}

void GameApp::SkipTutorials() {
    Engine::SaveStore& store = Engine::SaveStore::Get();
    store.SetBool("IsFirstPlayTutorialCompleted", true);
    store.SetBool("IsHeroChooseTutorialCompleted", true);
    store.SetString("Slot_0", "Basil");
    store.SetString("Slot_1", "Pepper");
}

void GameApp::Open(std::string_view scene) {
    constexpr int kSettlingFrames = 4;
    Engine::Scene::Get().Load(scene);
    Start();
    Step(kSettlingFrames);
}

}  // namespace Testing
