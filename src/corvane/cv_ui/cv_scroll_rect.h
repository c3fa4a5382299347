#pragma once

#include "corvane/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Corvane {

/// A scroll view that raises its pointer notifications as events, each after its own handling.
class CVScrollRect : public Engine::ScrollView, public Engine::HoverHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    /// Already true in `OnBeginDragEvent`, and already false in `OnEndDragEvent`.
    bool IsDragging() const { return isDragging; }

    Event<const Engine::PointerEvent&> OnBeginDragEvent;
    Event<const Engine::PointerEvent&> OnDragEvent;
    Event<const Engine::PointerEvent&> OnEndDragEvent;
    Event<const Engine::PointerEvent&> OnPointerEnterEvent;
    Event<const Engine::PointerEvent&> OnPointerExitEvent;

private:
    bool isDragging = false;
};

}  // namespace Corvane
