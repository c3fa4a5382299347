#include "support/test_app.h"

#include <cstdlib>
#include <fstream>

#include "engine/ui/label.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBareProject = R"(
scenes: [Main]
layers: [Default, Item, Tile, Stock, Obstacle, Hero, Enemy, Ignore Raycast]
sortingLayers:
  [Background, Lift, Tray, Item, Actors, Projectiles, Effects, Numbers, SelectedItem, Interface, Popup, Hand]
)";

/// Links file by file, so that a test can replace single files.
void Mirror(const fs::path& from, const fs::path& to) {
    if (!fs::exists(from)) return;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path link = to / entry.path().filename();
        entry.is_directory() ? Mirror(entry, link) : fs::create_symlink(entry, link);
    }
}

Files WithScene(Files files, const std::string& sceneYaml) {
    files["scenes/Main.yaml"] = sceneYaml;
    return files;
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "dumbwaiter-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TempFolder::Write(const fs::path& name, const std::string& contents) const {
    const fs::path file = path / name;
    fs::create_directories(file.parent_path());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << contents;
}

fs::path BuiltAssets() {
    return BUILT_ASSETS;
}

TestApp::TestApp(Setup appSetup) : setup(std::move(appSetup)) {
    if (setup.shippedData) {
        Mirror(BuiltAssets(), assets.Path());
    } else {
        for (const char* folder : {"art", "sound", "fonts", "shaders"}) {
            Mirror(BuiltAssets() / folder, assets.Path() / folder);
        }
        assets.Write("project.yaml", kBareProject);
        assets.Write("scenes/Main.yaml", "objects: []");
    }
    for (const auto& [name, contents] : setup.files) assets.Write(name, contents);

    Engine::Log::OnMessage().Subscribe(listening, [this](Engine::Log::Level level, std::string_view message) {
        if (level >= Engine::Log::Level::Warning) warnings.emplace_back(message);
    });
}

TestApp::TestApp(const std::string& sceneYaml, Engine::TypeRegistry types, Files files)
    : TestApp(Setup{.types = std::move(types), .files = WithScene(std::move(files), sceneYaml)}) {
    Launch();
}

TestApp::~TestApp() = default;

void TestApp::Boot() {
    Quit();
    warnings.clear();
    app = std::make_unique<Engine::App>(
        host, Engine::App::Options{assets.Path(), saves.Path(), setup.seed, setup.types});
}

void TestApp::Start() {
    app->Start();
}

void TestApp::Launch() {
    Boot();
    Start();
}

void TestApp::Quit() {
    app.reset();
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->Step();
}

void TestApp::RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds / host.frameTime)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (double elapsed = 0; elapsed < maxSeconds; elapsed += host.frameTime) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

Engine::SceneObject& TestApp::Object(std::string_view path) const {
    Engine::SceneObject* object = Engine::Scene::Get().Root().FindDescendant(path);
    if (!object) throw std::out_of_range("no object named " + std::string(path));
    return *object;
}

const std::string& TestApp::Text(std::string_view path) const {
    return Get<Engine::Label>(path).Text();
}

}  // namespace Testing
