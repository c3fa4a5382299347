#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// An operation that data can bind to an event. One that takes no argument ignores the number.
using Action = std::function<void(float)>;

/// A component that offers operations to `BoundEvent`s.
class ActionTarget {
public:
    /// Empty for a name that it does not know. Call the result at once; do not keep it.
    virtual Action FindAction(std::string_view name) = 0;

protected:
    ~ActionTarget() = default;
};

}  // namespace Engine
