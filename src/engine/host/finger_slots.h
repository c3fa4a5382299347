#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

/// Gives each finger on the screen a pointer id: the lowest that was free when it came down. `Finger` is
/// whatever tells the platform's fingers apart.
template <class Finger>
class FingerSlots {
public:
    /// The finger's pointer id. A finger that is not known yet gets one only as it comes down.
    std::optional<int> Find(const Finger& finger, bool isComingDown) {
        auto slot = std::find(slots.begin(), slots.end(), finger);
        if (slot == slots.end()) {
            if (!isComingDown) return std::nullopt;
            slot = std::find(slots.begin(), slots.end(), std::nullopt);
            if (slot == slots.end()) slot = slots.emplace(slot);
            *slot = finger;
        }
        return static_cast<int>(slot - slots.begin());
    }

    /// Frees the finger's id for the next one to come down.
    void Release(int pointer) { slots.at(static_cast<std::size_t>(pointer)).reset(); }
    void Clear() { slots.clear(); }

private:
    std::vector<std::optional<Finger>> slots;
};

}  // namespace Engine
