#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/action_target.h"

namespace Engine {

/// Emits, moves and draws particles on game time. Its operations take in the systems on its descendants.
/// Lengths are local units, so an effect grows with its object. Being disabled clears it. It draws no numbers
/// from the game's random generator.
class ParticleSystem final : public Renderer, public ActionTarget {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// The first particles appear in the next animation step, wherever the object is by then.
    void Play();
    /// Ends the emission; the particles there are live out their time.
    void Stop();
    bool IsEmitting() const;
    /// Still emitting, or still showing particles.
    bool IsAlive() const;
    /// Of this system alone.
    std::size_t ParticleCount() const { return particles.size(); }

    /// "Play" and "Stop".
    Action FindAction(std::string_view name) override;

    /// Particles a second, of this system alone.
    float rateOverTime = 0;

private:
    /// Each particle gets its own value from it. In data [min, max], or one number.
    struct Range {
        float Pick() const;

        float min = 0;
        float max = 0;
    };
    friend void ReadPlain(const Reader& reader, Range& range);

    enum class Space {
        /// Particles move with the object.
        Local,
        /// Particles stay behind.
        World,
    };
    friend constexpr auto EnumEntries(Space) {
        return EnumTable<Space>({{"Local", Space::Local}, {"World", Space::World}});
    }

    struct Particle {
        Vec2 position{};
        Vec2 velocity{};
        float rotation = 0;
        float spin = 0;
        float size = 0;
        /// The object's scale at its birth, for a particle in world space.
        float scale = 1;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

    void StartEmitting();
    void Move(float seconds);
    void Emit(float seconds);
    Particle NewParticle() const;

    const Sprite* sprite = nullptr;
    bool additive = false;
    Space space = Space::Local;

    bool playOnEnable = true;
    /// Seconds of one round of emission.
    float duration = 0;
    bool looping = false;
    /// Particles at the start of each round.
    int burst = 0;

    Range lifetime{1, 1};
    Range speed;
    /// The picture's width.
    Range size{1, 1};
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Particles leave within a fan of `spread` degrees around `direction`, up to `radius` from the object.
    float direction = 90;
    float spread = 360;
    float radius = 0;
    /// Adds the heading to the rotation, so that the picture's x axis points along the motion.
    bool alignToMotion = false;
    /// Downward acceleration.
    float gravity = 0;
    /// The rate at which speed decays, per second.
    float drag = 0;
    /// Over a particle's life from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstIsDue = false;
    float roundTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
};

}  // namespace Engine
