#pragma once

#include "corvane/essentials/base/singleton.h"

namespace Corvane {

/// Turns each frame's touches into events. A finger that rests or is cancelled raises none.
class CVTouchManager final : public Singleton<CVTouchManager> {
public:
    /// The finger's id, its position in screen pixels, and whether it is over the interface.
    using TouchEvent = Event<int, Vec2, bool>;

    TouchEvent OnTouchBegin;
    TouchEvent OnTouchMove;
    TouchEvent OnTouchEnd;

private:
    void OnFrame() override;
};

}  // namespace Corvane
