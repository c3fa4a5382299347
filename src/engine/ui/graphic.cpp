#include "engine/ui/graphic.h"

#include "engine/ui/interface_parts.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("raycastTarget", raycastTarget);
    CheckHasRectangle(fields, *this);
    fields.Check("Graphic", "an object can have only one",
                 [this] { return InterfaceParts::Of(Object()).graphic == this; });
}

RectTransform& Graphic::Rectangle() const {
    return RequireRectangle(Object());
}

}  // namespace Engine
