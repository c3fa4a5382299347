#pragma once

#include "data/prelude.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace Dumbwaiter {

enum class ProjectileEffect { None, Bullet, Fire, Ice, Electric, Poison };

constexpr auto EnumEntries(ProjectileEffect) {
    using enum ProjectileEffect;
    return Engine::EnumTable<ProjectileEffect>({{"None", None},
                                                {"Bullet", Bullet},
                                                {"Fire", Fire},
                                                {"Ice", Ice},
                                                {"Electric", Electric},
                                                {"Poison", Poison}});
}

/// How a shot looks and flies. Lengths are world units.
struct ProjectileConfig final : Engine::Asset {
    static constexpr std::string_view CategoryTrail = "Trail";

    void Describe(Fields& fields) override;

    /// Drawn nose up.
    const Engine::Sprite* Visual = nullptr;
    Engine::Color Color;
    float Size = 0;
    bool HasSizeOverTime = false;
    /// A factor on the size, over the flight from 0 to 1.
    Engine::Curve SizeOverTime;
    float Speed = 0;
    /// The sprite's spin in degrees a second.
    float Torque = 0;
    /// Not read: every shot follows its target.
    bool FollowsTarget = false;
    /// Turns to the nearest opponent once its target is gone.
    bool FindNewTarget = false;
    /// Flies on after a hit.
    bool IsAoe = false;
    bool IgnoreObstacles = false;

    /// For a hero's shot. One that explodes deals no damage on contact.
    float ExplodeAtTheEndChance = 0;
    float ExplodeRadius = 0;
    /// Drawn for a radius of 1; it must destroy itself.
    Engine::Template<> ExplodeEffect;
    /// Not read.
    Engine::Rect Dimensions;

    bool HasTrail = false;
    const Engine::Material* TrailMaterial = nullptr;
    Engine::Gradient TrailColor;
    float TrailDuration = 0.05F;
    float TrailStartWidth = 1;
    float TrailEndWidth = 0;

    ProjectileEffect SpecialEffect = ProjectileEffect::None;
    /// The widest sideways bow of the flight.
    float ArcHeight = 0;
};

}  // namespace Dumbwaiter
