#pragma once

namespace Engine {

/// A component whose opacity, from 0 to 1, can be animated.
class Fadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadeable() = default;
};

}  // namespace Engine
