#pragma once

#include "engine/scene/component.h"

namespace Engine {

class Painter;

/// The base of every component that draws. Renderers draw by sorting layer, then by sorting order, then in
/// the order in which they were enabled. A subclass that overrides a hook calls this one's too.
class Renderer : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Draw(Painter& painter) = 0;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
