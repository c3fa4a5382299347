#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Cuts what lies below its object to the object's rectangle, for drawing and for pointers.
class Mask final : public Component {
public:
    void Describe(Fields& fields) override;
};

}  // namespace Engine
