#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// The base of a pop-up that is shown and hidden with its object, without animation.
class BasePopUp : public Component {
public:
    /// Shows it and waits one frame.
    virtual Routine Show();
    virtual void Hide();
    /// Until it is inactive or destroyed; no frame when it is not shown.
    virtual Routine Wait();

protected:
    BasePopUp() = default;

    virtual void OnShow() {}
};

}  // namespace Corvane
