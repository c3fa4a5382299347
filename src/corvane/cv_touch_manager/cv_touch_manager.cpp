#include "corvane/cv_touch_manager/cv_touch_manager.h"

#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"

namespace Corvane {
namespace {

void Announce(const CVTouchManager::TouchEvent& event, const Engine::Touch& touch) {
    if (event.ListenerCount() == 0) return;
    event.Raise(touch.fingerId, touch.position, Engine::PointerDispatcher::IsOverInterface(touch.fingerId));
}

}  // namespace

void CVTouchManager::OnFrame() {
    using enum Engine::Touch::Phase;
    for (const Engine::Touch& touch : Engine::Input::Get().Touches()) {
        if (touch.phase == Began) Announce(OnTouchBegin, touch);
        if (touch.phase == Moved) Announce(OnTouchMove, touch);
        if (touch.phase == Ended) Announce(OnTouchEnd, touch);
    }
}

}  // namespace Corvane
