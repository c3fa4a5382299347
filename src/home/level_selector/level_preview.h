#pragma once

#include <string>

#include "data/levels/level_data.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/image.h"

namespace Dumbwaiter::Home {

/// One card of the level carousel.
class LevelPreview final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call it once. The card is locked when `index` lies beyond the reached level.
    void Set(const LevelData& level, int index);
    /// Moves the picture's bottom edge: 0 is far from the centre of the view, 1 is centred.
    void SelectProgress(float progress);
    /// A locked card stays still.
    void StartAnimation();
    void StopAnimation();

    /// "3. The Ballroom".
    std::string Title() const;
    Engine::RectTransform& Rectangle() const { return *Engine::RectTransform::Of(Object()); }

private:
    Handle<Engine::Image> image;
    Handle<SceneObject> lockedText;
    std::string levelName;
    int levelIndex = 0;
    Handle<Engine::TweenAnimation> idleAnimation;
    /// The picture's bottom offset as authored.
    float _bottom = 0;
    bool _isLocked = false;
};

}  // namespace Dumbwaiter::Home
