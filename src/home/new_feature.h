#pragma once

#include <string>

#include "data/prelude.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Dumbwaiter::Home {

/// The banner that announces something newly unlocked.
class NewFeature final : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(std::string featureName, const Engine::Sprite* featureIcon);
    /// Shows the banner for `time` seconds of game time. Run it on another component: the banner's own
    /// object is inactive before and after.
    Routine Activate(float time);

private:
    Handle<Engine::Label> text;
    Handle<Engine::Image> image;
    Handle<Engine::TweenAnimation> imageAnimation;
};

}  // namespace Dumbwaiter::Home
