#pragma once

namespace Engine {

class Button;
class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class Mask;
class RectTransform;
class SceneObject;

/// The interface components of one object, each null when it has none. Layout, drawing and hit tests visit
/// thousands of objects a frame, so the search for them is made once and remembered.
struct InterfaceParts {
    /// Valid while the object lives.
    static const InterfaceParts& Of(const SceneObject& object);

    RectTransform* rectangle = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Button* button = nullptr;
    LayoutGroup* layout = nullptr;
};

/// The rectangle of an object that must have one; throws `std::logic_error` otherwise.
RectTransform& RequireRectangle(const SceneObject& object);

class Component;
class Fields;

/// Stops the launch when the component's object has no rectangle.
void CheckHasRectangle(Fields& fields, const Component& component);

}  // namespace Engine
