#pragma once

#include "corvane/grid_system/cv_grid_config.h"

/// The geometry of a grid of `count` tiles, each of `tileSize`.
namespace Corvane::GridLayout {

/// Relative to the grid's centre; row 0 is on top.
Vec3 TilePosition(const CVGridConfig& config, Vec2i count, Vec2 tileSize, Vec2i index);

/// With padding and margins.
Vec2 TotalSize(const CVGridConfig& config, Vec2i count, Vec2 tileSize);

/// Scales `grid` evenly until it fills its share of the screen in the tighter direction, and places it.
void FitToScreen(const CVGridConfig& config, Vec2 totalSize, SceneObject& grid);

}  // namespace Corvane::GridLayout
