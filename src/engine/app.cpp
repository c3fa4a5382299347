#include "engine/app.h"

#include <algorithm>

#include "engine/assets/asset_folder.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/late_files.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/app_local.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/engine_types.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/render_system.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/services/debug_console.h"
#include "engine/services/haptics.h"
#include "engine/services/locale.h"
#include "engine/storage/save_store.h"
#include "engine/text/font.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/interface.h"
#include "engine/ui/notice_area.h"

namespace Engine {
namespace {

bool HasQuitRequest(const std::vector<HostEvent>& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const HostEvent& event) { return std::holds_alternative<QuitRequest>(event); });
}

}  // namespace

/// In order of construction: each may use those above it.
struct App::Systems {
    Host& host;
    const Options& options;
    AssetFolder& folder;

    // The machine
    Screen screen{host};
    Haptics haptics{host};
    Locale locale{host};
    SaveStore saves{options.saveFolder};

    // Assets and objects
    ProjectSettings project{folder};
    LateFiles lateFiles{};
    AssetLibrary assets{};
    Scene scene{};
    Scheduler scheduler{};

    // Sound
    SoundManager sounds{host.OpenAudio(), folder};

    // Drawing
    RenderSystem render{host};

    // Motion
    TweenPlayer tweens{};

    // Physics and navigation
    Physics physics{};
    Navigation navigation{};

    // Input and interface
    Input input{};
    Interface interface {};
    PointerDispatcher pointers{};
    DebugConsole console{host.AllowsConsoleTap()};

    Lifetime listening;
};

App::App(Host& host, Options launchOptions) : App(host, std::move(launchOptions), nullptr) {}

App::App(Host& host, Options launchOptions, std::unique_ptr<AssetFolder> openedFolder)
    : host(host),
      options(std::move(launchOptions)),
      folder(openedFolder ? std::move(openedFolder) : std::make_unique<AssetFolder>(options.assetFolder)) {
    ++appGeneration;
    Random::Seed(options.seed);
    AddEngineTypes(options.types);
    // Reading the data files is most of a launch's work, and has no need to wait for the systems.
    folder->ParseAhead();
    systems.reset(new Systems{host, options, *folder});

    LoadSprites(*folder);
    LoadFonts(*folder);
    LoadShaders(*folder);
    SceneLoader(*folder, options.types).LoadAll();
    folder->EndParsingAhead();
    folder->problems.ThrowIfAny();
    systems->render.Prepare(folder->problems);
    folder->problems.ThrowIfAny();
    // The files that came after the launch are checked as the launch checked its own, a part each frame.
    systems->lateFiles.onAllIn.Subscribe(systems->listening, [this] { isCheckingLateFiles = true; });
}

App::~App() {
    // Components leave the systems as they go, so they go while all systems stand.
    systems->scene.Clear();
}

void App::Start() {
    Scene& scene = systems->scene;
    if (!scene.IsLoadPending()) scene.Load(0);
    scene.FinishFrame();
}

void App::Wait() {
    Systems& s = *systems;
    const std::vector<HostEvent> events = host.PollEvents();
    quitRequested = HasQuitRequest(events);
    // What plays goes on, and its streams need their buffers.
    s.sounds.Update();
    Log::OnFrameEnd().Raise();
}

void App::Step() {
    Systems& s = *systems;
    const auto frameTime = host.WaitForFrame(s.screen.TargetFrameRate());
    // The game's time stands still while it waits for files.
    if (s.lateFiles.IsWaiting()) return Wait();
    Time::Advance(frameTime);
    if (isCheckingLateFiles && folder->CheckLateFiles()) {
        isCheckingLateFiles = false;
        folder->problems.ThrowIfAny();
    }

    std::vector<HostEvent> events = host.PollEvents();
    quitRequested = HasQuitRequest(events);
    s.screen.Refresh();

    events = s.console.Update(events);
    s.input.Update(events);
    s.pointers.Dispatch(events);

    s.scene.RunFirstFrameSteps();
    s.scene.RunFrameSteps();

    s.navigation.Step();
    s.physics.Step();

    s.tweens.Step();
    s.scene.RunAnimationSteps();

    s.scheduler.Step();
    s.scene.RunAfterFrameSteps();
    s.interface.Layout();
    host.SetNoticeArea(NoticeArea::InWindow());
    s.sounds.Update();
    s.render.DrawFrame();

    s.scene.FinishFrame();
    Log::OnFrameEnd().Raise();
}

}  // namespace Engine
