#pragma once

#include "engine/render/fadeable.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Something that a canvas draws in the rectangle of the same object.
class Graphic : public Component, public Fadeable {
public:
    void Describe(Fields& fields) override;
    /// `tint` comes from the canvas groups and the button above it.
    virtual void Draw(Painter& painter, Color tint) const = 0;

    RectTransform& Rectangle() const;

    /// Whether pointers hit it.
    bool raycastTarget = false;
};

}  // namespace Engine
