#include "engine/ui/notice_area.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/interface_parts.h"

namespace Engine {

void NoticeArea::Describe(Fields& fields) {
    CheckHasRectangle(fields, *this);
}

void NoticeArea::OnEnable() {
    Interface::Get().noticeAreas.Add(*this);
}

void NoticeArea::OnDisable() {
    Interface::Get().noticeAreas.Remove(*this);
}

std::optional<Rect> NoticeArea::InWindow() {
    const Camera* camera = Camera::Main();
    const NoticeArea* last = nullptr;
    Interface::Get().noticeAreas.ForEach([&](const NoticeArea& area) { last = &area; });
    if (!camera || !last) return std::nullopt;

    const SceneObject& object = last->Object();
    const Rect local = RectTransform::Of(object)->LocalRect();
    const Affine& toWorld = object.LocalToWorld();
    const Vec2 origin(Screen::Get().Origin());
    const Vec2 a = camera->WorldToScreen(toWorld.Point(local.min)) + origin;
    const Vec2 b = camera->WorldToScreen(toWorld.Point(local.Max())) + origin;
    const Vec2 min = glm::min(a, b);
    return Rect{min, glm::max(a, b) - min};
}

}  // namespace Engine
