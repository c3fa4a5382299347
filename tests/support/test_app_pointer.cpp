#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "support/test_app.h"

namespace Testing {
namespace {

using Action = Engine::PointerInput::Action;
using Engine::Vec2;

Vec2 ToWindow(Vec2 world) {
    return Engine::Camera::Main()->WorldToScreen(world) + Vec2(Engine::Screen::Get().Origin());
}

}  // namespace

void TestApp::Send(Action action, int pointer) {
    host.Inject(Engine::PointerInput{action, pointer, pointerPositions[pointer]});
    Step();
}

void TestApp::Press(Vec2 world, int pointer) {
    pointerPositions[pointer] = ToWindow(world);
    Send(Action::Down, pointer);
}

void TestApp::MoveTo(Vec2 world, int pointer) {
    pointerPositions[pointer] = ToWindow(world);
    Send(Action::Move, pointer);
}

void TestApp::Release(int pointer) {
    Send(Action::Up, pointer);
}

void TestApp::Tap(Vec2 world, int pointer) {
    Press(world, pointer);
    Release(pointer);
}

void TestApp::Tap(const Engine::SceneObject& object, int pointer) {
    const auto* rectangle = object.Find<Engine::RectTransform>();
    Tap(object.LocalToWorld().Point(rectangle ? rectangle->LocalRect().Center() : Vec2()), pointer);
}

void TestApp::Drag(Vec2 from, Vec2 to, int pointer) {
    constexpr int kMoves = 6;
    Press(from, pointer);
    for (int i = 1; i <= kMoves; ++i) MoveTo(Engine::Lerp(from, to, static_cast<float>(i) / kMoves), pointer);
    Release(pointer);
}

}  // namespace Testing
