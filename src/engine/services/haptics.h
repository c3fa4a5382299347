#pragma once

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Engine {

class Haptics : public Service<Haptics> {
public:
    explicit Haptics(Host& host) : host(host) {}

    /// One short pulse; both from 0 to 1.
    void PlayEmphasis(float amplitude, float frequency) {
        if (enabled) host.Pulse(amplitude, frequency);
    }

    /// Not stored.
    bool enabled = true;

private:
    Host& host;
};

}  // namespace Engine
