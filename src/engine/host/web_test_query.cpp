// Lets a browser test ask the running page what a player would see: the scene, whether the console is
// open, whether the progress lasts, how far the game's time and frames have run, and where an object is
// drawn (its position, the centre and two opposite corners of its rectangle, and the bounds of the pictures
// drawn for it and below it). It only reads. The test writes an object's name, or a path such as
// "Tray/Battle", into the question buffer and reads the answer as JSON, both as UTF-8 ending in a zero. Of
// several objects with a name, it answers for the active one drawn last, as a player sees that one. The
// save's tests also read and write a number of the save through it, as the game does, with "key" or
// "key=number" in the same buffer.

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/services/debug_console.h"
#include "engine/storage/save_disk.h"
#include "engine/storage/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

std::array<char, 256> question{};
std::string answer;

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        if (static_cast<unsigned char>(c) >= ' ') quoted += c;
    }
    return quoted + '"';
}

/// Window pixels from the bottom left, as pointer input has them.
std::string WindowPoint(Vec2 world) {
    const Vec2 window = Camera::Main()->WorldToScreen(world) + Vec2(Screen::Get().Origin());
    return fmt::format("[{},{}]", window.x, window.y);
}

/// In world units, of the active pictures of the object and of those below it.
std::optional<Rect> DrawnBounds(const SceneObject& object) {
    std::optional<Rect> bounds;
    const auto* renderer = object.Find<SpriteRenderer>();
    if (renderer && renderer->IsActiveAndEnabled() && renderer->sprite) bounds = renderer->WorldBounds();
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        if (const std::optional<Rect> below = DrawnBounds(*child)) {
            const Vec2 min = bounds ? glm::min(bounds->min, below->min) : below->min;
            const Vec2 max = bounds ? glm::max(bounds->Max(), below->Max()) : below->Max();
            bounds = Rect{min, max - min};
        }
    }
    return bounds;
}

std::string Describe(const SceneObject& object) {
    std::string json =
        fmt::format(R"("found":true,"active":{},"at":{})", object.IsActive(), WindowPoint(object.Position()));
    if (const auto* rectangle = object.Find<RectTransform>()) {
        const Rect local = rectangle->LocalRect();
        const Affine& toWorld = object.LocalToWorld();
        json += ",\"center\":" + WindowPoint(toWorld.Point(local.Center()));
        json += ",\"corners\":[" + WindowPoint(toWorld.Point(local.min)) + "," +
                WindowPoint(toWorld.Point(local.Max())) + "]";
    }
    if (const auto* button = object.Find<Button>())
        json += fmt::format(",\"accepts\":{}", button->AcceptsInput());
    const auto* renderer = object.FindInChildren<SpriteRenderer>();
    if (renderer && renderer->sprite) json += ",\"sprite\":" + Quoted(renderer->sprite->Path());
    if (const std::optional<Rect> drawn = DrawnBounds(object)) {
        json += ",\"drawn\":[" + WindowPoint(drawn->min) + "," + WindowPoint(drawn->Max()) + "]";
    }
    return json;
}

const SceneObject* FindShown(const SceneObject& parent, std::string_view name) {
    const SceneObject* found = nullptr;
    for (const SceneObject* child : parent.Children()) {
        if (child->Name() == name && (child->IsActive() || !found)) found = child;
        const SceneObject* below = FindShown(*child, name);
        if (below && (below->IsActive() || !found)) found = below;
    }
    return found;
}

const SceneObject* Find(std::string_view name) {
    const SceneObject& root = Scene::Get().Root();
    return name.find('/') == std::string_view::npos ? FindShown(root, name) : root.FindDescendant(name);
}

std::string Answer(std::string_view name) {
    const Vec2i window = Screen::Get().WindowSize();
    std::string json =
        fmt::format(R"({{"scene":{},"console":{},"save":"{}","time":{},"frames":{},"window":[{},{}])",
                    Quoted(Scene::Get().Name()), DebugConsole::Get().IsOpen(),
                    SaveDisk::DurabilityName(SaveStore::Get().Durability()), Time::Unscaled(),
                    Time::FrameCount(), window.x, window.y);
    if (!name.empty()) {
        const SceneObject* object = Camera::Main() ? Find(name) : nullptr;
        json += ",\"object\":{" + (object ? Describe(*object) : std::string(R"("found":false)")) + "}";
    }
    return json + "}";
}

/// Writes the number after "=", when there is one, and answers the key's number and the save's durability.
std::string SaveAnswer(std::string_view question) {
    SaveStore& store = SaveStore::Get();
    const std::size_t equals = question.find('=');
    const std::string key(question.substr(0, equals));
    if (equals != std::string_view::npos) {
        int number = 0;
        const std::string_view text = question.substr(equals + 1);
        if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return "null";
        store.SetInt(key, number);
    }
    const std::string value = store.Has(key) ? std::to_string(store.GetInt(key)) : "null";
    return fmt::format(R"({{"value":{},"save":"{}"}})", value, SaveDisk::DurabilityName(store.Durability()));
}

}  // namespace
}  // namespace Engine

extern "C" {

EMSCRIPTEN_KEEPALIVE char* dumbwaiter_test_question() {
    return Engine::question.data();
}

EMSCRIPTEN_KEEPALIVE const char* dumbwaiter_test_answer() {
    Engine::question.back() = '\0';
    try {
        Engine::answer = Engine::Answer(Engine::question.data());
    } catch (const std::logic_error&) {
        // Before the game has started, or after it has ended.
        Engine::answer = R"({"scene":null})";
    }
    return Engine::answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* dumbwaiter_test_save() {
    Engine::question.back() = '\0';
    try {
        Engine::answer = Engine::SaveAnswer(Engine::question.data());
    } catch (const std::logic_error&) {
        Engine::answer = "null";
    }
    return Engine::answer.c_str();
}
}
