#include "engine/scene/bound_event.h"

namespace Engine {
namespace {

Action FindObjectAction(SceneObject& object, std::string_view name) {
    if (name == "Activate") return [&object](float) { object.SetActive(true); };
    if (name == "Deactivate") return [&object](float) { object.SetActive(false); };
    if (name == "Destroy") return [&object](float) { object.Destroy(); };
    if (name == "SetScale") return [&object](float scale) { object.SetLocalScale(scale); };
    return {};
}

}  // namespace

void Binding::Describe(Fields& fields) {
    fields.Required("target", target);
    fields.Required("action", action);
    fields.Optional("value", value);
    fields.Check("action", "the target has no such action", [this] { return Resolve() != nullptr; });
}

void Binding::Call(float argument) const {
    if (const Action call = Resolve()) call(value.value_or(argument));
}

Action Binding::Resolve() const {
    if (!target) return {};
    for (const auto& component : target->Components()) {
        auto* offerer = dynamic_cast<ActionTarget*>(component.get());
        if (!offerer) continue;
        if (Action found = offerer->FindAction(action)) return found;
    }
    return FindObjectAction(*target, action);
}

}  // namespace Engine
