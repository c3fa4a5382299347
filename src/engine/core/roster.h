#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A set of `Lifetime`s in joining order, with constant-time changes that are safe during a walk.
/// It does not own its members: each must leave before it is destroyed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (Contains(member)) return;
        if (walks == 0 && gaps > members.size() / 2) CloseGaps();
        const std::uint32_t slot = member.Id().index;
        if (slot >= places.size()) places.resize(slot + 1, kAbsent);
        places[slot] = static_cast<std::uint32_t>(members.size());
        members.push_back(&member);
    }

    void Remove(const T& member) {
        if (!Contains(member)) return;
        std::uint32_t& place = places[member.Id().index];
        members[place] = nullptr;
        place = kAbsent;
        ++gaps;
    }

    bool Contains(const T& member) const {
        const std::uint32_t slot = member.Id().index;
        return slot < places.size() && places[slot] != kAbsent;
    }

    std::size_t Size() const { return members.size() - gaps; }

    /// Skips those who leave before their turn and those who join during the walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk{++walks};
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) visit(*members[i]);
        }
    }

private:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    struct Walk {
        int& walks;
        ~Walk() { --walks; }
    };

    void CloseGaps() {
        std::erase(members, nullptr);
        for (std::uint32_t i = 0; i < members.size(); ++i) places[members[i]->Id().index] = i;
        gaps = 0;
    }

    std::vector<T*> members;
    std::vector<std::uint32_t> places;
    std::size_t gaps = 0;
    int walks = 0;
};

}  // namespace Engine
