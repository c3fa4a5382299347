#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "data/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace Dumbwaiter::Game {

/// The rig of sprites through which an actor is drawn. It lives inside the actor and is reused with it.
class Body {
public:
    using Sprites = std::span<const Engine::Sprite* const>;

    virtual ~Body() = default;
    virtual void Describe(Fields& fields);

    /// The main sprite comes first; a part without a sprite in the list keeps the one it has.
    virtual void Setup(Sprites sprites);
    virtual void SetSortingOrder(int order);
    /// Mirrors the rig, and its offset with it.
    void ChangeDirection(bool faceRight);

    Handle<SceneObject> Transform;
    Handle<Engine::SpriteRenderer> Main;

protected:
    /// Puts the parts where they stood at the first call, undoing an animation that was cut short.
    void ReturnToRest(std::initializer_list<SceneObject*> parts);

private:
    struct Pose {
        Handle<SceneObject> part;
        Vec3 position{};
        float rotation = 0;
        Vec3 scale{};
    };

    std::vector<Pose> restPose;
};

}  // namespace Dumbwaiter::Game
