/*
 * Checks how a button's usability follows from three things: the state last requested for it, its
 * own lock, and a lock placed on all buttons at once. The fixture launches a fresh scene with
 * three buttons for each of its tests, and the buttons have had no frame until app.Step() runs.
 * Some tests change locks before that step on purpose, since early calls must count as well.
 * Results are mostly compared through one string that joins the names of the usable buttons.
 */
#include "corvane/cv_ui/cv_button.h"

#include <gtest/gtest.h>

#include "support/test_app.h"
#include "support/test_app_graphics.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

class CVButtons : public testing::Test {
protected:
    static constexpr const char* kScene = R"(
objects:
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - {name: Play, RectTransform: {}, Label: {}, CVButton: {buttonText: .}}
      - {name: Shop, RectTransform: {}, CanvasGroup: {}, CVButton: {transition: None, canvasGroup: .}}
      - {name: Soon, RectTransform: {}, CVButton: {interactable: false}}
)";

    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<CVButton>();
        return types;
    }

    CVButton& Button(const char* name) const { return app.Get<CVButton>(name); }

    /// The names of the interactable buttons.
    std::string Usable() const {
        // Names are joined without a separator and in the fixed order of the loop, so Play and
        // Soon give "PlaySoon" and no usable button gives "".
        std::string names;
        for (const char* name : {"Play", "Shop", "Soon"}) names += Button(name).IsInteractable() ? name : "";
        return names;
    }

    Testing::TestApp app{kScene, Types()};
};

TEST_F(CVButtons, UnlockingRestoresWhatWasLastAskedFor) {
    app.Step();
    CVButton::LockAll(true);
    // Requests made under the lock change nothing yet, but they are remembered: Soon shows its
    // request as soon as its own lock is lifted, Shop stays off after the global unlock.
    Button("Soon").SetInteractable(true);
    Button("Shop").SetInteractable(false);
    EXPECT_EQ(Usable(), "");
    Button("Soon").Lock(false);
    EXPECT_EQ(Usable(), "Soon");

    // A lock set on a single button is lifted by LockAll(false) too, which is why Play is back in
    // the last check.
    Button("Play").Lock(true);
    CVButton::LockAll(false);
    EXPECT_EQ(Usable(), "PlaySoon");
}

TEST_F(CVButtons, LockAllStopsAClickThatComesBeforeTheFirstFrame) {
    int clicks = 0;
    Button("Play").onClick.Subscribe(Button("Play"), [&] { ++clicks; });
    CVButton::LockAll(true);
    // The handler is called directly, with no frame before it, so the lock must already hold here.
    Button("Play").OnPointerClick({});
    EXPECT_EQ(clicks, 0);
}

TEST_F(CVButtons, ShowTheirStateOnLabelOrGroup) {
    app.Step();
    for (const bool locked : {true, false}) {
        CVButton::LockAll(locked);
        const auto& colors = Button("Play").colors;
        EXPECT_EQ(app.Get<Engine::Label>("Play").color, locked ? colors.disabled : colors.normal);
        EXPECT_EQ(app.Get<Engine::CanvasGroup>("Shop").alpha, locked ? 0.5F : 1);
    }
}

TEST(CVButton, TintsADisabledLabelOnce) {
    // An eighth of the 1080 x 1920 layout. The huge "I" covers the centre, so the pixel read there
    // is the label's own colour.
    const Testing::OffscreenWindow window({135, 240});
    Testing::TestApp app({.types = Testing::TypesOf<CVButton>(), .files = {{"scenes/Main.yaml", R"(
objects:
  - {name: Camera, Camera: {}}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - name: Soon
        RectTransform: {size: [1080, 1920]}
        Label: {text: "I", fontSize: 1600}
        CVButton: {interactable: false, buttonText: ., colors: {disabled: "#808080"}}
)"}}});
    window.Attach(app);
    app.Launch();
    app.Step();
    // Applying the grey twice would darken it to about 0x404040.
    EXPECT_EQ(window.ColorAt({0, 0}), 0x808080);
}

TEST_F(CVButtons, ALockBeforeTheFirstFrameKeepsTheAuthoredStateAndSurvives) {
    CVButton::LockAll(true);
    Button("Play").Lock(false);
    Button("Shop").Lock(true);
    // Lifting the lock does not enable Soon, because its scene data says interactable: false.
    Button("Soon").Lock(false);
    app.Step();
    EXPECT_EQ(Usable(), "Play");
    CVButton::LockAll(false);
    EXPECT_EQ(Usable(), "PlayShop");
}

TEST_F(CVButtons, BeforeTheFirstFrameALaterLockAllWinsAndRequestsAreKept) {
    Button("Play").Lock(false);
    Button("Soon").Lock(true);
    Button("Soon").SetInteractable(true);
    Button("Shop").SetInteractable(false);
    // This overrides the earlier Lock(false) on Play, while the two requests above survive and
    // decide the result after unlocking.
    CVButton::LockAll(true);
    app.Step();
    EXPECT_EQ(Usable(), "");
    CVButton::LockAll(false);
    EXPECT_EQ(Usable(), "PlaySoon");
}

TEST_F(CVButtons, TheGlobalLockOutlivesASceneButNotALaunch) {
    CVButton::LockAll(true);
    Engine::Scene::Get().Load("Main");
    app.Step(2);
    EXPECT_EQ(Usable(), "");

    // A new launch clears the lock, so the authored states return: Play and Shop on, Soon off.
    app.Launch();
    app.Step();
    EXPECT_EQ(Usable(), "PlayShop");
}

}  // namespace
}  // namespace Corvane
