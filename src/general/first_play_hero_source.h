#pragma once

#include "data/heroes/hero_config.h"
#include "engine/scene/scene.h"

namespace Dumbwaiter {

/// Tells the fight which hero to field when no slot holds one. The tutorial manager implements it.
class FirstPlayHeroSource {
public:
    static FirstPlayHeroSource* Current() { return Engine::Scene::Get().FindActive<FirstPlayHeroSource>(); }

    virtual const HeroConfig& FirstPlayHero() const = 0;

protected:
    ~FirstPlayHeroSource() = default;
};

}  // namespace Dumbwaiter
