#pragma once

#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "home/home_screen.h"
#include "home/ui_manager.h"
#include "support/game_app.h"

namespace Testing {

/// The shipped home scene with the tutorials done. Seed the save, then call `OpenHome`.
class HomeApp : public GameApp {
public:
    explicit HomeApp(Files replacedFiles = {}) : GameApp(WithFixedRoster(std::move(replacedFiles))) {
        SkipTutorials();
    }

    /// A shipped file with the first `from` in it changed.
    static Files Edited(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = Shipped(file);
        return {{file, text.replace(text.find(from), from.size(), to)}};
    }

    void OpenHome(int reachedLevel = 0) {
        Dumbwaiter::SaveHandler::SetGameReachedLevel(reachedLevel);
        Open("Home");
        RunFor(kSettleSeconds);
    }

    /// Taps an object by its path, and lets what it opens settle.
    void Click(std::string_view path) { Click(Object(path)); }
    void Click(const Engine::SceneObject& object) {
        Tap(object);
        RunFor(kSettleSeconds);
    }

private:
    static constexpr float kSettleSeconds = 0.4F;

    static std::string Shipped(const std::string& file) {
        std::stringstream text;
        text << std::ifstream(BuiltAssets() / file).rdbuf();
        return text.str();
    }

    /// The tests name the cards that they expect, which a designer's new hero must not upset.
    static Files WithFixedRoster(Files files) {
        const std::string file = "templates/managers.yaml";
        std::string text = Shipped(file);
        const std::size_t start = text.find("HeroList: [");
        text.replace(start, text.find(']', start) - start,
                     "HeroList: [heroes/basil, heroes/pepper, heroes/miso, heroes/brulee, heroes/sorbet, "
                     "heroes/volta");
        files.emplace(file, text);
        return files;
    }
};

}  // namespace Testing
