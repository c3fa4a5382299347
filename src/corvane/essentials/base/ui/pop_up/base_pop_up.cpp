#include "corvane/essentials/base/ui/pop_up/base_pop_up.h"

namespace Corvane {

Routine BasePopUp::Show() {
    Object().SetActive(true);
    OnShow();
    co_await NextFrame{};
}

void BasePopUp::Hide() {
    Object().SetActive(false);
}

Routine BasePopUp::Wait() {
    const Handle<SceneObject> object = &Object();
    while (object && object->IsActive()) co_await NextFrame{};
}

}  // namespace Corvane
