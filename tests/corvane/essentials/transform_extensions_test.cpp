#include "corvane/essentials/extensions/transform_extensions.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace Corvane::TransformExtensions {
namespace {

TEST(TransformExtensions, InsetsMoveOnlyTheirOwnEdgeInward) {
    Testing::TestApp app("objects: [{name: Panel, RectTransform: {stretch: [1, 2, 3, 4]}}]");
    auto& rect = app.Get<Engine::RectTransform>("Panel");
    SetSize(rect, 10, {}, {}, 5);
    EXPECT_EQ(rect.OffsetMin(), Vec2(1, 4));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-5, -10));

    SetBottom(rect, 7);
    SetHorizontal(rect, 20, 30);
    EXPECT_EQ(rect.OffsetMin(), Vec2(20, 7));
    EXPECT_EQ(rect.OffsetMax(), Vec2(-30, -10));
}

TEST(TransformExtensions, ATargetMoveEndsWhereItsTargetLastWas) {
    Testing::TestApp app("objects: [{name: Coin}, {name: Purse, position: [4, 0]}]");
    DoTargetMove(app.Object("Coin"), &app.Object("Purse"), 1);
    app.RunFor(0.25F);
    SetY(app.Object("Purse"), 2);
    app.RunFor(0.25F);
    app.Object("Purse").Destroy();
    app.RunFor(0.6F);
    EXPECT_EQ(app.Object("Coin").Position(), Vec3(4, 2, 0));
}

}  // namespace
}  // namespace Corvane::TransformExtensions
