/*
 * Measures waiting tasks in whole frames of a simulated clock, then checks token renewal and a
 * loading manager that carries on across a scene change. FramesOf starts a task and steps the app
 * until it ends, so a result of 0 means that the task finished without needing a frame. The
 * loading test records the manager's callbacks in a small subclass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_loading_manager/cv_loading_manager.h"
#include "corvane/essentials/utils/async_util.h"
#include "engine/core/scheduler.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

using namespace AsyncUtil;
using testing::ElementsAre;

// Gives up after 100 frames, so a stuck task fails the comparison instead of hanging. An exception
// inside the task is kept by its handle and thrown again here, where EXPECT_THROW can see it.
int FramesOf(Testing::TestApp& app, Task task) {
    const Engine::Lifetime owner;
    const Engine::RoutineHandle handle = Engine::StartTask(owner, std::move(task));
    int frames = 0;
    for (; handle.IsRunning() && frames < 100; ++frames) app.Step();
    if (handle.Failure()) std::rethrow_exception(handle.Failure());
    return frames;
}

TEST(AsyncUtil, WaitsTakeTheirFrames) {
    Testing::TestApp app;
    // A sixteenth of a second is exact in binary, so sums of frames have no rounding error: 0.25 s
    // is exactly 4 frames.
    app.host.frameTime = 0.0625F;
    int asked = 0;
    EXPECT_EQ(FramesOf(app, WaitForSeconds(0)), 1);
    EXPECT_EQ(FramesOf(app, WaitForSeconds(0.25F)), 4);
    EXPECT_EQ(FramesOf(app, WaitFrame(0)), 0);
    EXPECT_EQ(FramesOf(app, WaitFrame(3)), 3);
    EXPECT_EQ(FramesOf(app, WaitUntil([] { return true; })), 0);
    // Asked at the start and after each frame, the condition sees 1, 2 and 3; the third answer
    // ends the wait after 2 frames.
    EXPECT_EQ(FramesOf(app, WaitWhile([&] { return ++asked < 3; })), 2);
    EXPECT_THROW(FramesOf(app, WaitForSeconds(1, []() -> bool { throw std::range_error("no"); })),
                 std::range_error);

    std::vector<float> times;
    FramesOf(app, DoForSeconds(
                      1, [&](float time) { times.push_back(time); }, [&] { return times.size() < 3; }));
    // The condition fails once three times are stored, and the full duration is still reported as
    // the last value.
    EXPECT_THAT(times, ElementsAre(0, 0.0625F, 0.125F, 1));

    Engine::Time::SetScale(0);
    // Runs although game time stands still. Four frames make 0.25 s, and the missing 0.0009 s does
    // not cost a fifth.
    EXPECT_EQ(FramesOf(app, DelayForSeconds(0.2509F)), 4);
}

TEST(AsyncUtil, DelaysFollowTheHostsClockAlsoThroughSlowFrames) {
    Testing::TestApp app;
    for (const auto& [frameTime, frames] : {std::pair(0.5F, 2), {1.0F / 60, 60}, {0.02F, 50}}) {
        app.host.frameTime = frameTime;
        EXPECT_EQ(FramesOf(app, DelayForSeconds(1)), frames) << frameTime;
    }
    // Still uses the last frame time of the loop, 0.02 s.
    EXPECT_EQ(FramesOf(app, WaitForSeconds(1)), 50);
}

TEST(AsyncUtil, RefreshingCancelsOnlyThePreviousToken) {
    std::optional<Engine::CancellationSource> source;
    // The source is empty here, so there is nothing to cancel yet.
    const auto first = RefreshToken(source);
    const auto second = RefreshToken(source);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(second.IsCancellationRequested());
}

class Loader final : public CVLoadingManager<Loader> {
public:
    using CVLoadingManager::LoadScene;

    std::vector<std::string> calls;

private:
    void ShowLoadingScreen(int current, int next) override {
        calls.push_back(fmt::format("{} to {}", current, next));
    }
    // Logs the scene that is current at this moment, which shows that the new scene is in place
    // before the screen is hidden.
    void HideLoadingScreen() override { calls.push_back("in " + Engine::Scene::Get().Name()); }
};

TEST(CVLoadingManager, OutlivesTheSceneThatItReplaces) {
    Testing::TestApp app("objects: [{name: Loader, Loader: {LoadProgress: [{target: ., action: SetScale}]}}]",
                         Testing::TypesOf<Loader>(),
                         {{"project.yaml", "scenes: [Main, Next]"}, {"scenes/Next.yaml", "objects: []"}});
    Loader& loader = Loader::Require();
    loader.StartRoutine(loader.LoadScene(1, 0.5F));
    // Short of the 0.5 s passed to LoadScene, so the change has not happened and no previous scene
    // is known.
    app.RunFor(0.4F);
    EXPECT_EQ(loader.PreviousSceneIndex(), -1);

    app.RunFor(0.2F);
    EXPECT_THAT(loader.calls, ElementsAre("0 to 1", "in Next"));
    EXPECT_EQ(loader.PreviousSceneIndex(), 0);
    // The loader's object is still there after its scene was replaced. LoadProgress drives its
    // scale, so zero means that the last progress passed on was 0.
    EXPECT_EQ(loader.Object().LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace Corvane
