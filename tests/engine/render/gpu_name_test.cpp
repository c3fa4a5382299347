#include "engine/render/gpu_name.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// A name kept past a loss may by now belong to another object of the new context, so using it would draw
// with, or change, that object.
TEST(GpuNameDeathTest, ANameForgottenWithItsContextIsRefusedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds do not check";
#endif
    const TextureName name(7);
    EXPECT_EQ(name.Get(), 7U);
    ForgetGpuNames();
    EXPECT_TRUE(name.IsForgotten());
    EXPECT_DEATH((void)name.Get(), "after its context was lost");
}

}  // namespace
}  // namespace Engine
