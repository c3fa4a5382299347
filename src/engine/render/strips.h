#pragma once

#include <vector>

namespace Engine {

/// A sprite is drawn as a grid of columns and rows. This is one of either: a stretch of an axis in local
/// units, and the part of the picture, from 0 to 1, that fills it.
struct Strip {
    float from = 0;
    float to = 0;
    float uvFrom = 0;
    float uvTo = 1;
};

/// Appends the borders and the middle of `whole`, for a picture `length` long with borders `low` and `high`.
void SliceAxis(const Strip& whole, float length, float low, float high, std::vector<Strip>& strips);

/// Cuts each strip to where its part of the picture lies from `low` to `high`, and drops those that lie
/// wholly outside. The rest keep their mapping from local units to the picture.
void KeepWithin(std::vector<Strip>& strips, float low, float high);

/// Appends those repeats of a picture `length` long that fill `whole` and reach into `visible`.
void TileAxis(const Strip& whole, float length, const Strip& visible, std::vector<Strip>& strips);

}  // namespace Engine
