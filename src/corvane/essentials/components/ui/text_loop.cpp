/*
 * Adds up frame time and, once the duration is reached, steps an index round the list and writes
 * that text between prefix and postfix.
 */
#include "corvane/essentials/components/ui/text_loop.h"

#include "engine/core/time.h"

namespace Corvane {

void TextLoop::Describe(Fields& fields) {
    fields.Required("textLabel", textLabel);
    fields.Optional("duration", duration);
    fields.Optional("prefix", prefix);
    fields.Optional("postfix", postfix);
    fields.Optional("texts", texts);
}

void TextLoop::OnFirstFrame() {
    if (!texts.empty()) ShowText();
}

void TextLoop::OnAfterFrame() {
    if (texts.empty()) return;
    _elapsedTime += Engine::Time::Delta();
    if (_elapsedTime < duration) return;
    // The overshoot is dropped, so a frame advances by one text at the most, however long it was.
    _elapsedTime = 0;
    _index = (_index + 1) % texts.size();
    ShowText();
}

void TextLoop::ShowText() {
    textLabel->SetText(prefix + texts[_index] + postfix);
}

}  // namespace Corvane
