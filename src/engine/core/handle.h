#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace Engine {

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as empty once its target is destroyed. `T` is a `Lifetime`, or an interface
/// that one implements. Using an empty handle's target throws `std::logic_error`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : target(object) {
        if (object) id = dynamic_cast<const Lifetime&>(*object).Id();
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!id.IsAlive()) ThrowEmptyHandle();
        return *target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    LifetimeId id;
};

}  // namespace Engine
