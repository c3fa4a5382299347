/*
 * Works out tile positions and the grid's whole size from a config, then the scale and place that
 * fit it to the screen.
 */
#include "corvane/grid_system/grid_layout.h"

#include <algorithm>

#include "corvane/screen_management/screen_manager.h"

namespace Corvane::GridLayout {

Vec3 TilePosition(const CVGridConfig& config, Vec2i count, Vec2 tileSize, Vec2i index) {
    const Vec2 fromBottomLeft(index.x, count.y - 1 - index.y);
    const Vec2 marginShift(config.Margin.x - config.Margin.z, config.Margin.y - config.Margin.w);
    const Vec2 pitches = fromBottomLeft - (Vec2(count - 1) + marginShift) * 0.5F;
    return {pitches * (tileSize + config.Padding), 0};
}

Vec2 TotalSize(const CVGridConfig& config, Vec2i count, Vec2 tileSize) {
    const Vec2 margins(config.Margin.x + config.Margin.z, config.Margin.y + config.Margin.w);
    return tileSize * Vec2(count) + config.Padding * Vec2(count - 1) + margins;
}

void FitToScreen(const CVGridConfig& config, Vec2 totalSize, SceneObject& grid) {
    const Vec2 fill = totalSize / config.ScreenFitRatio / ScreenManager::WorldSize();
    // The larger fill is the tighter direction: a 4 by 6 grid on a 5 by 10 screen, with ratio 1,
    // fills 0.8 and 0.6, so it grows by 1.25.
    const float scale = 1 / std::max(fill.x, fill.y);
    grid.SetLocalScale({scale, scale, 1});

    // A pivot of 0.5 needs no shift; at 1 the grid moves back by half its scaled size.
    const Vec2 offset = config.ScreenOffset - scale * totalSize * (config.ScreenPivot - 0.5F);
    grid.SetPosition(ScreenManager::GetScreenWorldPosition(config.ScreenPositionRatio, offset));
}

}  // namespace Corvane::GridLayout
