#pragma once

#include <functional>
#include <string>
#include <variant>

namespace Engine {

/// A value that the debug console shows and edits. It is read again in every frame.
struct DebugOption {
    template <class T>
    struct Access {
        std::function<T()> get;
        std::function<void(T)> set;
    };
    using Integer = Access<int>;
    using Flag = Access<bool>;

    std::string label;
    /// Empty for none.
    std::string category;
    std::variant<Integer, Flag> value;
};

}  // namespace Engine
