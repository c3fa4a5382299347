#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scene.h"

namespace Testing {

/// A new folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Makes the folders on the way and replaces what is there.
    void Write(const std::filesystem::path& name, const std::string& contents) const;

private:
    std::filesystem::path path;
};

/// Asset files by their path below assets/.
using Files = std::map<std::string, std::string>;

/// The shipped assets as the build made them.
std::filesystem::path BuiltAssets();

/// The engine on a headless host, with a stepped clock and a save of its own.
class TestApp {
public:
    struct Setup {
        Engine::TypeRegistry types{};
        /// Written over the base assets.
        Files files{};
        /// The base is all shipped assets when set; otherwise only their art, sound, fonts and shaders, with
        /// a project whose one scene, "Main", is empty.
        bool shippedData = false;
        std::uint64_t seed = 1;
    };

    /// Does not launch.
    explicit TestApp(Setup setup);
    /// Launches with `sceneYaml` as the scene "Main". The objects are created, but no frame has run.
    explicit TestApp(const std::string& sceneYaml = "objects: []", Engine::TypeRegistry types = {},
                     Files files = {});
    ~TestApp();

    /// Quits if need be, and builds a new `App` on the same save without opening a scene.
    void Boot();
    /// Opens the first scene, or the one that was asked for.
    void Start();
    /// `Boot` and `Start`.
    void Launch();
    void Quit();

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it still does not after `maxSeconds` of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    /// By name or path; throws when there is none.
    Engine::SceneObject& Object(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Engine::Handle<T>(Object(path).Find<T>());
    }

    /// What the label on that object reads.
    const std::string& Text(std::string_view path) const;
    bool Shows(std::string_view path) const { return Object(path).IsActive(); }

    /// Pointer input at world positions, as the main camera sees them now. Each call runs frames.
    void Press(Engine::Vec2 world, int pointer = 0);
    void MoveTo(Engine::Vec2 world, int pointer = 0);
    void Release(int pointer = 0);
    void Tap(Engine::Vec2 world, int pointer = 0);
    /// On the middle of the object's rectangle, or on its position when it has none.
    void Tap(const Engine::SceneObject& object, int pointer = 0);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int pointer = 0);

    const std::filesystem::path& SaveFolder() const { return saves.Path(); }

    Engine::HeadlessHost host;
    /// Warnings and errors since the last launch.
    std::vector<std::string> warnings;

private:
    void Send(Engine::PointerInput::Action action, int pointer);

    Setup setup;
    TempFolder assets;
    TempFolder saves;
    Engine::Lifetime listening;
    std::map<int, Engine::Vec2> pointerPositions;
    std::unique_ptr<Engine::App> app;
};

}  // namespace Testing
