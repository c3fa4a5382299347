#include "engine/render/camera.h"

#include "engine/host/screen.h"
#include "engine/render/render_system.h"

namespace Engine {

Camera* Camera::Main() {
    const auto& cameras = RenderSystem::Get().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Describe(Fields& fields) {
    fields.Optional("orthographicSize", orthographicSize);
    fields.Optional("background", background);
    fields.Check("orthographicSize", "must be above 0", [this] { return orthographicSize > 0; });
}

Rect Camera::VisibleArea() const {
    const Vec2 screen = Screen::Get().Size();
    const float height = 2 * orthographicSize;
    return Rect::Around(Object().LocalToWorld().origin, {height * screen.x / screen.y, height});
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect area = VisibleArea();
    return (world - area.min) / area.size;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToViewport(world) * Vec2(Screen::Get().Size());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect area = VisibleArea();
    return area.min + area.size * (screen / Vec2(Screen::Get().Size()));
}

void Camera::OnEnable() {
    RenderSystem::Get().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderSystem::Get().cameras, this);
}

void DrawDebugLine(Vec2 from, Vec2 to, Color color) {
    RenderSystem::Get().AddDebugLine({from, to, color});
}

}  // namespace Engine
