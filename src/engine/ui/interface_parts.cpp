#include "engine/ui/interface_parts.h"

#include <deque>
#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

struct Remembered {
    LifetimeId object;
    /// Components are never removed, so their number tells whether the parts still hold.
    std::size_t componentCount = 0;
    InterfaceParts parts;
};

InterfaceParts Search(const SceneObject& object) {
    return {object.Find<RectTransform>(), object.Find<Graphic>(), object.Find<Canvas>(),
            object.Find<CanvasGroup>(),   object.Find<Mask>(),    object.Find<Button>(),
            object.Find<LayoutGroup>()};
}

}  // namespace

const InterfaceParts& InterfaceParts::Of(const SceneObject& object) {
    static std::deque<Remembered> bySlot;  // Growing it moves nothing.

    const LifetimeId id = object.Id();
    if (id.index >= bySlot.size()) bySlot.resize(id.index + 1);
    Remembered& entry = bySlot[id.index];
    const std::size_t count = object.Components().size();
    if (entry.object != id || entry.componentCount != count) entry = {id, count, Search(object)};
    return entry.parts;
}

RectTransform& RequireRectangle(const SceneObject& object) {
    RectTransform* rectangle = RectTransform::Of(object);
    if (!rectangle) throw std::logic_error('"' + object.Name() + "\" has no RectTransform");
    return *rectangle;
}

void CheckHasRectangle(Fields& fields, const Component& component) {
    fields.Check("RectTransform", "this component needs one on its object",
                 [&component] { return RectTransform::Of(component.Object()) != nullptr; });
}

}  // namespace Engine
