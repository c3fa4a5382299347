#include "corvane/essentials/base/ui/pop_up/base_ask_pop_up.h"

namespace Corvane {

Routine BaseAskPopUp::Ask(std::shared_ptr<BoolRef> boolRef) {
    // The routine is the caller's, so it can outlive the pop-up.
    const Handle<BaseAskPopUp> self = this;
    Answered = false;
    Canceled = false;
    Show();
    while (self && !Answered && !Canceled) co_await NextFrame{};
    if (self) Hide();
    boolRef->Value = self && !Canceled && _result;
}

void BaseAskPopUp::Show() {
    Object().SetActive(true);
    OnShow();
}

void BaseAskPopUp::Hide() {
    Object().SetActive(false);
    OnHide();
}

void BaseAskPopUp::Answer(bool answer) {
    _result = answer;
    Answered = true;
}

}  // namespace Corvane
