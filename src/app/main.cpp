#include <cstdlib>
#include <random>

#include "app/debug_options.h"
#include "app/game_types.h"
#include "engine/app.h"
#include "engine/assets/problems.h"
#include "engine/host/folders.h"
#include "engine/host/sdl_host.h"
#include "engine/services/log_sink.h"
#include "general/project_setup.h"

namespace {

constexpr const char* kStudio = "Corvane";
constexpr const char* kTitle = "Dumbwaiter";

void Run(const std::filesystem::path& saveFolder) {
    Engine::SdlHost host({.title = kTitle});
    Engine::App app(host, {.assetFolder = Engine::ExecutableFolder() / "assets",
                           .saveFolder = saveFolder,
                           .seed = std::random_device{}(),
                           .types = Dumbwaiter::GameTypes()});
    Dumbwaiter::ProjectSetup::Setup();
    Dumbwaiter::DebugOptions::AddToConsole();
    app.Start();
    while (!app.IsQuitRequested()) app.Step();
}

}  // namespace

int main() {
    const std::filesystem::path saveFolder = Engine::SaveFolder(kStudio, kTitle);
    const Engine::LogSink log(saveFolder);
    try {
        Run(saveFolder);
        return EXIT_SUCCESS;
    } catch (const Engine::DataError& error) {
        Engine::Log::Error("The game's data has problems:\n{}", error.what());
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
    }
    return EXIT_FAILURE;
}
