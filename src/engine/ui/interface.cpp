#include "engine/ui/interface.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/core/algorithm.h"
#include "engine/render/camera.h"
#include "engine/ui/interface_parts.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

struct Hit {
    std::pair<int, int> sorting;
    Graphic* graphic = nullptr;
};

bool Contains(const RectTransform& rectangle, Vec2 world) {
    const Affine& toWorld = rectangle.Object().LocalToWorld();
    const Rect local = rectangle.LocalRect();
    // The first test also rules out a rectangle that is scaled to nothing, which has no inverse.
    return toWorld.Bounds(local).Contains(world) && local.Contains(toWorld.Inverse().Point(world));
}

bool LetsThrough(const InterfaceParts& parts, Vec2 world) {
    if (parts.group && parts.group->IsEnabled() && !parts.group->blocksRaycasts) return false;
    return !parts.mask || !parts.mask->IsEnabled() || Contains(*parts.rectangle, world);
}

bool AncestorsLetThrough(const SceneObject& object, Vec2 world) {
    const SceneObject* parent = object.Parent();
    return !parent ||
           (LetsThrough(InterfaceParts::Of(*parent), world) && AncestorsLetThrough(*parent, world));
}

/// Appends in drawing order.
void CollectHits(const Canvas& canvas, const SceneObject& object, Vec2 world, std::vector<Hit>& hits) {
    const InterfaceParts& parts = InterfaceParts::Of(object);
    if ((parts.canvas && parts.canvas != &canvas) || !LetsThrough(parts, world)) return;

    Graphic* graphic = parts.graphic;
    if (graphic && graphic->raycastTarget && graphic->IsEnabled() && Contains(graphic->Rectangle(), world) &&
        AncestorsLetThrough(canvas.Object(), world)) {
        hits.push_back({{canvas.sortingLayer.index, canvas.sortingOrder}, graphic});
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) CollectHits(canvas, *child, world, hits);
    }
}

}  // namespace

void Interface::Layout() {
    canvases.ForEach([](Canvas& canvas) { canvas.Layout(); });
}

std::vector<Graphic*> Interface::GraphicsAt(Vec2 screen) {
    const Camera* camera = Camera::Main();
    if (!camera) return {};

    const Vec2 world = camera->ScreenToWorld(screen);
    std::vector<Hit> hits;
    canvases.ForEach([&](const Canvas& canvas) { CollectHits(canvas, canvas.Object(), world, hits); });
    StableSortBy(hits, &Hit::sorting);

    std::vector<Graphic*> frontFirst;
    std::transform(hits.rbegin(), hits.rend(), std::back_inserter(frontFirst), std::mem_fn(&Hit::graphic));
    return frontFirst;
}

}  // namespace Engine
