#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/host/host.h"
#include "engine/scene/type_registry.h"

namespace Engine {

class AssetFolder;

/// One run of the engine, from launch to quit. Only one exists at a time.
class App {
public:
    struct Options {
        std::filesystem::path assetFolder;
        /// Holds the save and the log.
        std::filesystem::path saveFolder;
        std::uint64_t seed = 0;
        /// The engine adds its own.
        TypeRegistry types;
    };

    /// Loads and checks every asset; throws `DataError`, or `SaveInUse` while another process plays the save.
    /// The host must outlive the app.
    App(Host& host, Options options);
    /// The same with `options.assetFolder` opened already, so that it could begin parsing ahead before the
    /// host was made.
    App(Host& host, Options options, std::unique_ptr<AssetFolder> folder);
    ~App();

    /// Opens the project's first scene, unless another was asked for.
    void Start();
    /// Runs one frame.
    void Step();
    bool IsQuitRequested() const { return quitRequested; }

private:
    struct Systems;

    /// A frame in which the game waits for files: events are taken and sounds go on, nothing else.
    void Wait();

    Host& host;
    Options options;
    std::unique_ptr<AssetFolder> folder;
    std::unique_ptr<Systems> systems;
    bool quitRequested = false;
    /// From the frame in which every file is in until those that came late are checked.
    bool isCheckingLateFiles = false;
};

}  // namespace Engine
