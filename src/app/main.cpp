#include <cstdlib>
#include <memory>
#include <random>

#include "app/debug_options.h"
#include "app/game_types.h"
#include "engine/app.h"
#include "engine/assets/asset_folder.h"
#include "engine/assets/problems.h"
#include "engine/host/folders.h"
#include "engine/host/main_loop.h"
#include "engine/host/make_host.h"
#include "engine/services/log_sink.h"
#include "general/project_setup.h"

namespace {

constexpr const char* kStudio = "Corvane";
constexpr const char* kTitle = "Dumbwaiter";

/// Everything that lives from the launch to the quit, in the order it is made.
struct Game {
    explicit Game(const std::filesystem::path& logFolder) : log(logFolder) {}

    Engine::LogSink log;
    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Engine::App> app;
};

void Launch(Game& game, const std::filesystem::path& saveFolder) {
    Engine::App::Options options{.assetFolder = Engine::ExecutableFolder() / "assets",
                                 .saveFolder = saveFolder,
                                 .seed = std::random_device{}(),
                                 .types = Dumbwaiter::GameTypes()};
    // The data files need no window, so they are parsed while it opens.
    auto folder = std::make_unique<Engine::AssetFolder>(options.assetFolder);
    folder->ParseAhead();
    game.host = Engine::MakeHost({.title = kTitle});
    game.app = std::make_unique<Engine::App>(*game.host, std::move(options), std::move(folder));
    Dumbwaiter::ProjectSetup::Setup();
    Dumbwaiter::DebugOptions::AddToConsole();
    game.app->Start();
}

}  // namespace

int main() {
    const std::filesystem::path saveFolder = Engine::SaveFolder(kStudio, kTitle);
    // The frame loop may outlive this function, so the game belongs to it.
    const auto game = std::make_shared<Game>(Engine::LogFolder(kStudio, kTitle));
    try {
        Launch(*game, saveFolder);
        Engine::RunMainLoop([game] {
            if (game->app->IsQuitRequested()) return false;
            game->app->Step();
            return true;
        });
        return EXIT_SUCCESS;
    } catch (const Engine::DataError& error) {
        Engine::ReportFatalError(fmt::format("The game's data has problems:\n{}", error.what()));
    } catch (const std::exception& error) {
        Engine::ReportFatalError(error.what());
    }
    return EXIT_FAILURE;
}
