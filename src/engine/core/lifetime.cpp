#include "engine/core/lifetime.h"

#include <stdexcept>

#include "engine/core/handle.h"

namespace Engine {

Lifetime::Lifetime() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Lifetime::~Lifetime() {
    ++generations[id.index];
    freeSlots.push_back(id.index);
}

std::size_t Lifetime::LiveCount() {
    return generations.size() - freeSlots.size();
}

void ThrowEmptyHandle() {
    throw std::logic_error("an empty handle was used");
}

}  // namespace Engine
