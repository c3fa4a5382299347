/*
 * Drives pop-ups through showing, hiding, waiting and answering, with the simulated clock of the
 * test app. The animated popup is judged by its IsShown flag, its object's active state and a log
 * of its finished entrances and exits. The plain pop-ups are used through tasks, which run up to
 * their first wait as soon as they are started.
 */
#include <gtest/gtest.h>

#include "corvane/cv_ui/cv_popup.h"
#include "corvane/essentials/base/ui/pop_up/base_ask_pop_up.h"
#include "corvane/essentials/base/ui/pop_up/base_pop_up.h"
#include "engine/core/scheduler.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

class Notice final : public BasePopUp {};
class Question final : public BaseAskPopUp {};

class PopUpTest : public testing::Test {
protected:
    PopUpTest() {
        popup.OnShowDone.Subscribe(owner, [this] { events += "shown "; });
        popup.OnHideDone.Subscribe(owner, [this] { events += "hidden "; });
    }

    Testing::TestApp app{R"(
objects:
  - Camera: {}
  - {name: Plain, active: false, Notice: {}, Question: {}}
  - RectTransform: {}
    Canvas: {}
    children:
      - name: Popup
        active: false
        RectTransform: {stretch: [0, 0, 0, 0]}
        CanvasGroup: {interactable: false}
        CVPopup: {BGButton: Backdrop, CanvasGroup: ., PopupTransform: Panel}
        children:
          - {name: Backdrop, RectTransform: {stretch: [0, 0, 0, 0]}, Image: {raycastTarget: true}, CVButton: {}}
          - {name: Panel, RectTransform: {}}
)",
                         Testing::TypesOf<CVPopup, CVButton, Notice, Question>()};
    // Bound from app, so it has to be declared after it.
    CVPopup& popup = app.Get<CVPopup>("Popup");
    Engine::Lifetime owner;
    std::string events;
};

TEST_F(PopUpTest, TheBackdropClosesItOnceItsEntranceIsOver) {
    // Neither hiding a popup that is not shown nor showing it twice may add an event; the log at
    // the end holds one entrance and one exit.
    popup.Hide();
    popup.Show();
    popup.Show();
    // The entrance is still running after 0.2 s, so the tap on the backdrop is ignored. At 0.6 s
    // in total it is over and the same tap closes the popup.
    app.RunFor(0.2F);
    app.Tap(Vec2(3, 3));
    EXPECT_TRUE(popup.IsShown);

    app.RunFor(0.4F);
    app.Tap(Vec2(3, 3));
    EXPECT_FALSE(popup.IsShown);
    // IsShown drops at once, but the object stays active until its exit has played.
    EXPECT_TRUE(popup.Object().IsActive());
    app.RunFor(0.55F);
    EXPECT_FALSE(popup.Object().IsActive());
    EXPECT_EQ(events, "shown hidden ");
}

TEST_F(PopUpTest, ShowingItDuringItsExitLeavesItShown) {
    popup.Show();
    app.RunFor(0.6F);
    popup.Hide();
    app.RunFor(0.2F);
    // Interrupts the exit, so "hidden" is never logged and the finished second entrance logs
    // "shown" again.
    popup.Show();
    app.RunFor(0.6F);
    EXPECT_TRUE(popup.Object().IsActive());
    EXPECT_TRUE(popup.CanvasGroup->blocksRaycasts);
    EXPECT_EQ(events, "shown shown ");
}

TEST_F(PopUpTest, AWaitLastsWhileItIsShown) {
    Notice& notice = app.Get<Notice>("Plain");
    // No frame passes here: a wait on a pop-up that is not shown ends while it is being started.
    EXPECT_FALSE(Engine::StartTask(owner, notice.Wait()).IsRunning());
    Engine::StartTask(owner, notice.Show());
    const auto waiting = Engine::StartTask(owner, notice.Wait());
    app.Step(3);
    EXPECT_TRUE(waiting.IsRunning());
    notice.Hide();
    app.Step();
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(PopUpTest, OnlyAYesThatIsNotCancelledGivesTrue) {
    // A handle rather than a reference, because the last case destroys the object and the check
    // after it must notice that.
    const Handle<Question> question = &app.Get<Question>("Plain");
    const auto ask = [&](const std::function<void()>& respond) {
        // Starts as true, so an expected false proves that the task wrote the result.
        const auto result = std::make_shared<BoolRef>(BoolRef{true});
        Engine::StartTask(owner, question->Ask(result));
        EXPECT_TRUE(question->Object().IsActive());
        respond();
        app.Step(2);
        EXPECT_FALSE(question && question->Object().IsActive());
        return result->Value;
    };
    EXPECT_FALSE(ask([&] { question->Answer(false); }));
    EXPECT_TRUE(ask([&] { question->Answer(true); }));
    // The cancel comes before the next frame and still overrides the yes.
    EXPECT_FALSE(ask([&] {
        question->Answer(true);
        question->Cancel();
    }));
    // Has to be the last case, as the question no longer exists afterwards.
    EXPECT_FALSE(ask([&] { question->Object().Destroy(); }));
}

}  // namespace
}  // namespace Corvane
