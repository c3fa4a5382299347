#include "game/elevator/background_manager.h"

#include "corvane/essentials/extensions/transform_extensions.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"

namespace Dumbwaiter::Game {
namespace {

float LocalY(const Component& picture) {
    return picture.Object().LocalPosition().y;
}

}  // namespace

void BackgroundManager::Describe(Fields& fields) {
    fields.Required("backgrounds", backgrounds);
    fields.Optional("leftChain", leftChain);
    fields.Optional("rightChain", rightChain);
    fields.Optional("Speed", speed);
    fields.Check("backgrounds", "needs at least two pictures", [this] { return PictureCount() >= 2; });
}

void BackgroundManager::Setup(const Engine::Sprite* seamlessBg, const Engine::Sprite* endBg) {
    constexpr float kPicturesBelowTheScreen = 2;

    _endBg = endBg;
    _isShowingEndBackground = _hasReachedEndBackground = false;
    if (seamlessBg) {
        for (const auto& picture : backgrounds) picture->sprite = seamlessBg;
    }
    const float height = PictureHeight();
    _bottomPos = -ScreenManager::WorldHeight() * 0.5F - kPicturesBelowTheScreen * height;
    for (int i = 0; i < PictureCount(); ++i) {
        backgrounds[i]->Object().SetLocalPosition({0, _bottomPos + static_cast<float>(i) * height, 0});
    }
    _targetIndex = PictureCount() - 1;
    AdjustChains(false);
}

void BackgroundManager::AdjustChains(bool isBoss) {
    constexpr float kDepthBelowTheScreen = 8;
    const float y = isBoss ? 0 : -ScreenManager::WorldHeight() * 0.5F - kDepthBelowTheScreen;
    for (const auto& chain : {leftChain, rightChain}) {
        if (chain) TransformExtensions::SetLocalY(chain->Object(), y);
    }
}

void BackgroundManager::TransitionToEndBackground() {
    if (!_endBg || std::exchange(_isShowingEndBackground, true)) return;
    AdjustChains(true);
    // It is drawn once it comes into view, and decoded meanwhile.
    Engine::RenderSystem::Get().Preload(*_endBg);
    Picture(PictureCount() - 1).sprite = _endBg;
}

Engine::SpriteRenderer& BackgroundManager::Picture(int places) const {
    return *backgrounds[(_targetIndex - places + PictureCount()) % PictureCount()];
}

bool BackgroundManager::HasArrived(const Engine::SpriteRenderer& picture) const {
    return _isShowingEndBackground && picture.sprite == _endBg &&
           LocalY(picture) >= GetEndBackgroundTargetY();
}

void BackgroundManager::OnFrame() {
    if (_hasReachedEndBackground) return;

    const float height = PictureHeight();
    float leaderY = LocalY(Picture(0)) + Engine::Time::Delta() * speed;
    if (leaderY >= _bottomPos + height * (static_cast<float>(PictureCount()) - 0.5F)) {
        _targetIndex = (_targetIndex + PictureCount() - 1) % PictureCount();
        leaderY -= height;
    }
    // All are placed even in the last frame: one left behind would open a gap for good.
    for (int i = 0; i < PictureCount(); ++i) {
        TransformExtensions::SetLocalY(Picture(i).Object(), leaderY - static_cast<float>(i) * height);
        if (HasArrived(Picture(i))) _hasReachedEndBackground = true;
    }
}

}  // namespace Dumbwaiter::Game
