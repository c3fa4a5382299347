#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Names a `Lifetime` without keeping it alive. The default one names nothing.
struct LifetimeId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const LifetimeId&) const = default;
};

/// The base of whatever a `Handle` points at, and the owner of subscriptions, tweens and routines: they
/// all end with it. A local `Lifetime` ties them to a scope, for instance to the frame of a routine.
class Lifetime {
public:
    Lifetime();
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime();

    LifetimeId Id() const { return id; }
    /// How many exist in the process; for finding leaks.
    static std::size_t LiveCount();

private:
    friend LifetimeId;

    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    LifetimeId id;
};

inline bool LifetimeId::IsAlive() const {
    return generation != 0 && Lifetime::generations[index] == generation;
}

}  // namespace Engine
