/*
 * Moves the picture between the shop, the fight and the boss. Each view routine picks a camera
 * move, a zoom and a background speed, and ChangeView joins the three into one sequence that runs
 * them side by side over the same half second. The routines wait for that sequence, so their
 * callers go on only when the view has settled.
 */
#include "corvane/screen_management/screen_manager.h"
#include "engine/tween/tweens.h"
#include "game/elevator/background_manager.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"

namespace Dumbwaiter::Game {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kTransitionSeconds = 0.5F;
constexpr float kShopZoom = 1;
constexpr float kFightZoom = 1.2F;

Tween MoveCameraTo(float worldY) {
    return Tweens::MoveY(ScreenManager::Camera().Object(), worldY, kTransitionSeconds);
}

/// Each step closes a growing share of the gap that is left between `point` and the grid's bottom edge.
Tween MoveCameraUntilOnGridBottom(Handle<SceneObject> point) {
    SceneObject& camera = ScreenManager::Camera().Object();
    const auto closeGap = [&camera, point](float progress) {
        // Measured anew at each step, because the point rides on the camera: with a gap of 8, a
        // progress of 0.25 moves the camera by 2 and leaves 6, and a progress of 1 closes whatever
        // is left.
        const float gap = GridManager::Require().BottomPosition() - point->Position().y;
        camera.SetPosition(camera.Position() + Vec3(0, gap * Engine::Clamp01(progress), 0));
    };
    return Tweens::To(
               camera, [] { return 0.0F; }, closeGap, 1, kTransitionSeconds)
        .SetEase(Ease::OutQuad);
}

}  // namespace

Routine GameManager::ViewShop() {
    co_await ChangeView(MoveCameraTo(GridManager::Require().GridTransform->Position().y), kShopZoom,
                        shopBgSpeed);
    // The tray opens only after the camera has arrived; ShopPhase then waits until it is inactive
    // again.
    StockManager::Require().Show();
}

Routine GameManager::ViewFight() {
    co_await ChangeView(MoveCameraTo(0), kFightZoom, fightBgSpeed);
}

Routine GameManager::ViewBossFight() {
    co_await ChangeView(MoveCameraUntilOnGridBottom(BossFightCamPoint), kFightZoom, fightBgSpeed);
}

Tween GameManager::ChangeView(const Tween& cameraMove, float zoom, float backgroundSpeed) {
    BackgroundManager& background = BackgroundManager::Require();
    // Starts from the zoom last applied, so that one view leads into the next without a jump.
    const auto getZoom = [this] { return _zoom; };
    const auto setZoom = [this](float value) {
        _zoom = value;
        ScreenManager::HandleScreenRatio(_zoom);
    };
    const auto getSpeed = [&background] { return background.Speed(); };
    const auto setSpeed = [&background](float value) { background.AdjustSpeed(value); };
    return Tweens::Sequence(*this)
        .Append(cameraMove)
        .Join(Tweens::To(*this, getZoom, setZoom, zoom, kTransitionSeconds))
        .Join(Tweens::To(background, getSpeed, setSpeed, backgroundSpeed, kTransitionSeconds));
}

}  // namespace Dumbwaiter::Game
