#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/action_target.h"
#include "engine/scene/component.h"

namespace Engine {

/// One listener written in data: `{target: Panel, action: ChangeWidth}`. The action is one that an
/// `ActionTarget` on the target offers, or one of every object's: Activate, Deactivate, Destroy, SetScale.
/// A `value` is passed in place of the event's number.
class Binding {
public:
    void Describe(Fields& fields);
    /// Does nothing once the target is gone.
    void Call(float argument = 0) const;

private:
    Action Resolve() const;

    Handle<SceneObject> target;
    std::string action;
    std::optional<float> value;
};

/// An event without arguments or with one float, whose first listeners are a list of `Binding`s in data.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        for (const Binding& binding : bindings) binding.Call(args...);
        Event<Args...>::Raise(args...);
    }

private:
    friend Codec<BoundEvent>;

    std::vector<Binding> bindings;
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(const Reader& reader, BoundEvent<Args...>& event) {
        Codec<std::vector<Binding>>::Read(reader, event.bindings);
    }

    static void Copy(const Remap& remap, BoundEvent<Args...>& from, BoundEvent<Args...>& to) {
        CopyValue(remap, from.bindings, to.bindings);
    }
};

}  // namespace Engine
