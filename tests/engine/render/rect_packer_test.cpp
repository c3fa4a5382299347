#include "engine/render/rect_packer.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A lost context answers a largest texture side of 0, and a packer made for it divided by that width.
TEST(RectPacker, AnAreaWithoutRoomIsRefused) {
    for (const Vec2i area : {Vec2i(0, 0), Vec2i(0, 64), Vec2i(64, 0), Vec2i(-1, 64)}) {
        EXPECT_THROW(RectPacker{area}, std::invalid_argument) << area.x << " by " << area.y;
    }
    RectPacker packer({64, 64});
    EXPECT_EQ(packer.Place({64, 64}), Vec2i(0, 0));
    EXPECT_EQ(packer.Place({1, 1}), std::nullopt);
}

}  // namespace
}  // namespace Engine
