/*
 * Compares the screen's size with the recorded one after each frame. On a difference it records
 * the new size, recomputes width over height and raises the event with the value for that shape.
 */
#include "corvane/essentials/components/value_by_screen_ratio.h"

#include "corvane/essentials/components/screen_ratio.h"
#include "engine/host/screen.h"

namespace Corvane {

void ValueByScreenRatio::Describe(Fields& fields) {
    fields.Optional("wideValue", wideValue);
    fields.Optional("normalValue", normalValue);
    fields.Optional("longValue", longValue);
    fields.Optional("longestValue", longestValue);
    fields.Optional("updateOnStart", updateOnStart);
    fields.Optional("ratioChangeEvent", ratioChangeEvent);
}

void ValueByScreenRatio::OnFirstFrame() {
    if (updateOnStart) UpdateScreenRatio();
}

void ValueByScreenRatio::OnAfterFrame() {
    // The recorded size starts as 0 by 0, so the first check also counts as a change if nothing
    // was recorded before.
    if (Engine::Screen::Get().Size() != Vec2i(width, height)) UpdateScreenRatio();
}

void ValueByScreenRatio::UpdateScreenRatio() {
    width = Engine::Screen::Get().Width();
    height = Engine::Screen::Get().Height();
    ratio = static_cast<float>(width) / static_cast<float>(height);
    ratioChangeEvent.Raise(ChosenValue());
}

float ValueByScreenRatio::ChosenValue() const {
    // Tested from the widest down, with each bound excluded: 1080 by 1920 gives 0.5625, which is
    // not above 0.6 but is above 0.545, so normalValue is chosen.
    if (ratio > ScreenRatio::Wide) return wideValue;
    if (ratio > ScreenRatio::Normal) return normalValue;
    return ratio > ScreenRatio::Long ? longValue : longestValue;
}

}  // namespace Corvane
