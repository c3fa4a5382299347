#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Emits, moves and draws particles on game time. Its operations take in the systems on its descendants.
class ParticleSystem final : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    void Play();
    /// Ends the emission; the particles there are live out their time.
    void Stop();
    bool IsEmitting() const;
    /// Still emitting, or still showing particles.
    bool IsAlive() const;

    /// Particles a second, of this system alone.
    float rateOverTime = 0;
};

}  // namespace Engine
