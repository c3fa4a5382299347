#pragma once

#include "corvane/prelude.h"

namespace Corvane {

/// A debugging aid: Space logs the interface elements under the pointer, frontmost first.
class CVUIClickBlockerFinder final : public Component {
private:
    void OnFrame() override;
};

}  // namespace Corvane
