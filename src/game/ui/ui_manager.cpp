/*
 * Wires the settings button to its panel, pops the wave counter whenever it is set, and sends
 * reward sprites flying over the canvas. ObjectEffect first turns both world positions into canvas
 * space, because the tween moves anchored positions there. Each copy then lives on its own until
 * its flight completes and destroys it.
 */
#include "game/ui/ui_manager.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Dumbwaiter::Game::UI {
namespace {

Vec2 RandomPointOnRing() {
    constexpr float kRadius = 50;
    const float angle = Engine::ToRadians(Engine::Random::Range(0.0F, 360.0F));
    // The distance is 50 times 1.5 to 2.5, so a point lies 75 to 125 units out and never near the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * Engine::Random::Range(1.5F, 2.5F) * kRadius;
}

Tween MoveAnchored(Engine::RectTransform& rect, Vec2 end, float seconds) {
    // Both lambdas keep a reference to the rectangle, so it has to outlive the tween.
    const auto get = [&rect] { return Vec3(rect.anchoredPosition, 0); };
    const auto set = [&rect](Vec3 position) { rect.anchoredPosition = position; };
    return Engine::Tweens::To(rect, get, set, Vec3(end, 0), seconds);
}

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields.Required("EndGameController", EndGameController);
    fields.Required("SettingsController", SettingsController);
    fields.Required("TopBarController", TopBarController);
    fields.Required("SettingsButton", SettingsButton);
    fields.Required("RewardObject", RewardObject);
    fields.Required("DisplayCanvas", DisplayCanvas);
    fields.Required("WaveText", WaveText);
}

void UIManager::OnFirstFrame() {
    SettingsButton->onClick.Subscribe(*this, [this] { SettingsController->ShowSettings(); });
}

void UIManager::SetWaveText(int wave, int maxWave) {
    constexpr float kPopSeconds = 0.5F;
    WaveText->SetText(fmt::format("{}/{}", wave, maxWave));
    // Starting again from zero replays the pop on every call; OutBack overshoots the full size
    // before it settles.
    WaveText->Object().SetLocalScale(0);
    Engine::Tweens::Scale(WaveText->Object(), 1, kPopSeconds).SetEase(Ease::OutBack);
}

void UIManager::ObjectEffect(const Engine::Sprite* sprite, const SceneObject& parent,
                             const SceneObject& target) {
    constexpr int kCopies = 5;
    constexpr float kFlightSeconds = 0.75F;
    constexpr float kStaggerSeconds = 0.1F;

    const Vec2 start = WorldToCanvasPosition(parent.Position(), DisplayCanvas->Rectangle());
    const Vec2 end = WorldToCanvasPosition(target.Position(), DisplayCanvas->Rectangle());
    for (int i = 0; i < kCopies; ++i) {
        Engine::Image& copy = RewardObject.Instantiate(&DisplayCanvas->Object());
        copy.sprite = sprite;
        copy.Rectangle().anchoredPosition = start + RandomPointOnRing();
        // The copies leave 0.1 seconds apart: the last one, with i = 4, waits 0.4 seconds and
        // arrives after 1.15.
        MoveAnchored(copy.Rectangle(), end, kFlightSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(static_cast<float>(i) * kStaggerSeconds)
            .OnComplete([&copy] { copy.Object().Destroy(); });
    }
}

Vec2 UIManager::WorldToCanvasPosition(Vec3 worldPos, const Engine::RectTransform& canvasRect) {
    return canvasRect.Object().LocalToWorld().Inverse().Point(worldPos);
}

}  // namespace Dumbwaiter::Game::UI
