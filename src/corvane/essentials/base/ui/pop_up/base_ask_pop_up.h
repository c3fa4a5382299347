#pragma once

#include <memory>

#include "corvane/essentials/classes/bool_ref.h"
#include "corvane/prelude.h"

namespace Corvane {

/// The base of a pop-up that asks a yes-or-no question.
class BaseAskPopUp : public Component {
public:
    /// Shows it, waits for the answer and hides it. Being cancelled or destroyed counts as no.
    Routine Ask(std::shared_ptr<BoolRef> boolRef);

    void Show();
    void Hide();
    void Answer(bool answer);
    void Cancel() { Canceled = true; }

    bool Answered = false;
    bool Canceled = false;

protected:
    BaseAskPopUp() = default;

    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    bool _result = false;
};

}  // namespace Corvane
