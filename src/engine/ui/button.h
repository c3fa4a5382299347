#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Graphic;

/// Clicked through any raycast target on its object or below. A subclass that overrides a hook calls this
/// one's too.
class Button : public Component, public PressHandler {
public:
    enum class Transition {
        None,
        /// Multiplies the graphics on and below its object by the colour of its state.
        ColorTint,
    };

    friend constexpr auto EnumEntries(Transition) {
        return EnumTable<Transition>({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    }

    struct ColorBlock {
        void Describe(Fields& fields);

        Color normal;
        Color pressed{0.9F, 0.9F, 0.9F, 1};
        Color disabled{0.55F, 0.52F, 0.58F, 1};
    };

    void Describe(Fields& fields) override;

    /// Its own flag, `interactable` in data; a canvas group above can still switch it off.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }

    /// Whether a tap would click it now.
    bool AcceptsInput() const;
    /// What its state does to the graphics on and below its object.
    Color Tint() const;
    /// Whether `Tint` reaches that graphic on or below its object. A subclass that colours one itself leaves
    /// it out, so that it shows the state once.
    virtual bool Tints(const Graphic& /*graphic*/) const { return true; }

    RectTransform& Rectangle() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// Optional: sinks by `pressDepth` while the button is held.
    Handle<RectTransform> face;
    float pressDepth = 12;

protected:
    void OnDisable() override;

private:
    void SetHeld(bool held);

    bool isInteractable = true;
    bool isHeld = false;
};

}  // namespace Engine
