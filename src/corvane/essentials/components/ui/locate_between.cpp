/*
 * Averages the anchored y of two rectangles and writes it to the component's own, leaving x alone.
 * Later moves of the containers are not followed until AlignContainers is called again.
 */
#include "corvane/essentials/components/ui/locate_between.h"

#include "engine/core/log.h"
#include "engine/ui/interface_parts.h"

namespace Corvane {

void LocateBetween::Describe(Fields& fields) {
    fields.Optional("UpperContainer", UpperContainer);
    fields.Optional("LowerContainer", LowerContainer);
    Engine::CheckHasRectangle(fields, *this);
}

void LocateBetween::AlignContainers() {
    if (!UpperContainer || !LowerContainer)
        return Engine::Log::Warning("One or more containers are not assigned.");
    if (!_rectTransform) _rectTransform = Object().Find<Engine::RectTransform>();
    // Anchored y values of 100 and -40 give 30.
    _rectTransform->anchoredPosition.y =
        (UpperContainer->anchoredPosition.y + LowerContainer->anchoredPosition.y) / 2;
}

}  // namespace Corvane
