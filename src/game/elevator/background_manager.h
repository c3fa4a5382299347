#pragma once

#include <vector>

#include "corvane/essentials/base/singleton.h"
#include "data/prelude.h"
#include "engine/render/sprite_renderer.h"

namespace Dumbwaiter::Game {

/// Scrolls the shaft upward without end, by moving the topmost picture of a stack to its bottom.
class BackgroundManager final : public Singleton<BackgroundManager> {
public:
    void Describe(Fields& fields) override;

    /// Either sprite may be null.
    void Setup(const Engine::Sprite* seamlessBg, const Engine::Sprite* endBg);
    /// World units a second.
    float Speed() const { return speed; }
    void AdjustSpeed(float value) { speed = value; }
    /// Sends the end picture up from below; the scrolling stops for good when it arrives.
    void TransitionToEndBackground();
    static constexpr float GetEndBackgroundTargetY() { return -8.48F; }

private:
    void OnFrame() override;

    void AdjustChains(bool isBoss);
    /// The picture `places` below the leader.
    Engine::SpriteRenderer& Picture(int places) const;
    int PictureCount() const { return static_cast<int>(backgrounds.size()); }
    float PictureHeight() const { return backgrounds.front()->WorldBounds().size.y; }
    bool HasArrived(const Engine::SpriteRenderer& picture) const;

    std::vector<Handle<Engine::SpriteRenderer>> backgrounds;
    Handle<Engine::SpriteRenderer> leftChain;
    Handle<Engine::SpriteRenderer> rightChain;
    float speed = 1;

    const Engine::Sprite* _endBg = nullptr;
    float _bottomPos = 0;
    /// The topmost picture, which the others follow.
    int _targetIndex = 0;
    bool _isShowingEndBackground = false;
    bool _hasReachedEndBackground = false;
};

}  // namespace Dumbwaiter::Game
