#include "corvane/cv_ui/cv_scroll_rect.h"

namespace Corvane {

void CVScrollRect::OnBeginDrag(const Engine::PointerEvent& event) {
    isDragging = true;
    ScrollView::OnBeginDrag(event);
    OnBeginDragEvent.Raise(event);
}

void CVScrollRect::OnEndDrag(const Engine::PointerEvent& event) {
    isDragging = false;
    ScrollView::OnEndDrag(event);
    OnEndDragEvent.Raise(event);
}

void CVScrollRect::OnDrag(const Engine::PointerEvent& event) {
    ScrollView::OnDrag(event);
    OnDragEvent.Raise(event);
}

void CVScrollRect::OnPointerEnter(const Engine::PointerEvent& event) {
    OnPointerEnterEvent.Raise(event);
}

void CVScrollRect::OnPointerExit(const Engine::PointerEvent& event) {
    OnPointerExitEvent.Raise(event);
}

}  // namespace Corvane
