#include "engine/ui/label.h"

namespace Engine {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeText(fields);
}

void Label::Draw(Painter& painter, Color tint) const {
    DrawText(painter, Object().LocalToWorld(), Rectangle().LocalRect(), tint);
}

}  // namespace Engine
