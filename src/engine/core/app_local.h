#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// Counts the `App`s built in this process.
inline std::uint64_t appGeneration = 0;

/// Static state that outlives scenes but starts again from `T{}` with every `App`.
template <class T>
class AppLocal {
public:
    T& operator*() {
        if (!value || generation != appGeneration) {
            value = std::make_unique<T>();
            generation = appGeneration;
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    std::unique_ptr<T> value;
    std::uint64_t generation = 0;
};

}  // namespace Engine
