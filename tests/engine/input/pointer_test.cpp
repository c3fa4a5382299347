#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "support/test_app.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerInput::Action;

std::vector<std::string> trace;

struct Piece final : Component, DragHandler {
    void OnBeginDrag(const PointerEvent& /*event*/) override { trace.emplace_back("begin"); }
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnEndDrag(const PointerEvent& event) override {
        trace.emplace_back(event.canceled ? "cancel" : "end");
    }
};

// The camera shows 100 interface units in one world unit, and the window 50 pixels.
constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - name: Piece
    position: [0, -5]
    Piece: {}
    BoxCollider: {size: [6, 2]}
    children:
      - name: Tag
        scale: [0.01, 0.01]
        RectTransform: {size: [200, 200]}
        Canvas: {mode: World}
        Image: {raycastTarget: true}
        Button: {}
  - name: Canvas
    RectTransform: {}
    Canvas: {sortingLayer: Interface}
    children:
      - name: Group
        RectTransform: {size: [300, 300]}
        CanvasGroup: {}
        Mask: {}
        children:
          - name: Front
            RectTransform: {size: [800, 100]}
            Canvas: {sortingLayer: Popup}
            Image: {raycastTarget: true}
            Button: {}
      - {name: Back, RectTransform: {size: [800, 400]}, Image: {raycastTarget: true}, Button: {}}
      - {name: Middle, RectTransform: {size: [100, 400]}, Image: {raycastTarget: true}}
      - {name: Decoration, RectTransform: {size: [800, 400]}, Image: {}}
)";

constexpr Vec2 kOnTag{0, -5};
constexpr Vec2 kOnCollider{2.5F, -5};
constexpr Vec2 kCentrePixel{270, 480};

TypeRegistry Types() {
    TypeRegistry types;
    types.Add<Piece>();
    return types;
}

struct PointerTest : testing::Test {
    PointerTest() {
        trace.clear();
        for (const char* name : {"Tag", "Front", "Back"}) {
            app.Get<Button>(name).onClick.Subscribe(listening, [name] { trace.emplace_back(name); });
        }
        app.Step();
    }

    static std::vector<std::string> NamesAt(Vec2 screen) {
        std::vector<std::string> names;
        for (const Graphic* hit : Interface::Get().GraphicsAt(screen)) names.push_back(hit->Object().Name());
        return names;
    }

    Testing::TestApp app{kScene, Types()};
    Lifetime listening;
};

TEST_F(PointerTest, HitsFollowSortingMasksAndGroups) {
    EXPECT_THAT(NamesAt(kCentrePixel), ElementsAre("Front", "Middle", "Back"));
    EXPECT_THAT(NamesAt(kCentrePixel + Vec2(150, 0)), ElementsAre("Back"));

    auto& group = app.Get<CanvasGroup>("Group");
    app.Tap(Vec2{1, 0});
    group.interactable = false;
    app.Tap(Vec2{1, 0});
    group.blocksRaycasts = false;
    app.Tap(Vec2{1, 0});
    EXPECT_THAT(trace, ElementsAre("Front", "Back"));
}

TEST_F(PointerTest, AClickNeedsItsReleaseOverThePressedButton) {
    app.Drag({3, 0}, {3, 5});
    app.Drag({3, 5}, {3, 0});
    EXPECT_THAT(trace, IsEmpty());
    app.Drag({3, 0}, {-3, 0}, kMousePointer);
    EXPECT_THAT(trace, ElementsAre("Back"));
}

TEST_F(PointerTest, ATapWithinOneFrameClicksAndIsSeenToBeginAndEnd) {
    app.host.Resize({1920, 960});
    app.Step();
    app.host.Inject(PointerInput{Action::Down, 7, {960, 480}});
    app.host.Inject(PointerInput{Action::Up, 7, {960, 480}});

    for (const auto phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
        app.Step();
        EXPECT_THAT(trace, ElementsAre("Front"));
        EXPECT_THAT(Input::Get().Touches(), ElementsAre(testing::FieldsAre(7, phase, Vec2(360, 480))));
        EXPECT_TRUE(PointerDispatcher::IsOverInterface(7));
    }
    app.Step();
    EXPECT_THAT(Input::Get().Touches(), IsEmpty());
}

TEST_F(PointerTest, AWobbleClicksAndADragReachesTheAncestorInstead) {
    app.Drag(kOnTag, kOnTag + Vec2(0.15F, 0));
    app.Drag(kOnTag, kOnTag + Vec2(0.5F, 0));
    app.Drag(kOnCollider, {0, 8});
    EXPECT_THAT(trace, ElementsAre("Tag", "begin", "end", "begin", "end"));
}

TEST_F(PointerTest, OneFingerOwnsTheDragAndThePointerPosition) {
    app.Press(kOnTag, 0);
    app.Press(kOnCollider, 1);
    app.MoveTo({0, 0}, 1);
    app.MoveTo(kOnTag + Vec2(0.5F, 0), 0);
    EXPECT_EQ(Input::Get().PointerPosition(), kCentrePixel);

    app.Release(1);
    EXPECT_EQ(Input::Get().PointerPosition(), kCentrePixel);
    app.MoveTo(kOnTag, 0);
    EXPECT_NEAR(Input::Get().PointerPosition().y, 230, 0.01);
    app.Release(0);
    EXPECT_THAT(trace, ElementsAre("begin", "end"));
}

TEST_F(PointerTest, LosingFocusCancelsDragsAndPresses) {
    app.Press(kOnCollider, 0);
    app.MoveTo({0, 8}, 0);
    app.Press({3, 0}, 1);
    app.host.Inject(FocusLost{});
    app.Step(2);
    EXPECT_THAT(Input::Get().Touches(), IsEmpty());
    app.Release(0);
    app.Release(1);
    EXPECT_THAT(trace, ElementsAre("begin", "cancel"));
}

TEST_F(PointerTest, ADeactivatedOrDestroyedObjectLosesItsGesture) {
    app.Press(kOnCollider);
    app.MoveTo({0, 8});
    app.Object("Piece").SetActive(false);
    app.Step();
    app.Object("Piece").SetActive(true);
    app.Release();
    EXPECT_FALSE(PointerDispatcher::Get().IsDragging());

    app.Press({3, 0});
    app.Object("Back").Destroy();
    app.Step();
    app.Release();
    EXPECT_THAT(trace, ElementsAre("begin"));
}

TEST_F(PointerTest, TheLetterboxBarsTakeNoClick) {
    app.host.Resize({2000, 960});
    app.Object("Piece").SetPosition({9, -5, 0});
    app.Step();
    app.Tap(Vec2(9, -5));
    EXPECT_THAT(trace, IsEmpty());

    app.Object("Piece").SetPosition({7, -5, 0});
    app.Tap(Vec2(7, -5));
    EXPECT_THAT(trace, ElementsAre("Tag"));
}

TEST_F(PointerTest, LosingFocusEndsTheHoverOfAFinger) {
    struct Glow final : Component, HoverHandler {
        void OnPointerEnter(const PointerEvent& /*event*/) override { trace.emplace_back("enter"); }
        void OnPointerExit(const PointerEvent& /*event*/) override { trace.emplace_back("exit"); }
    };
    app.Object("Piece").Add<Glow>();
    app.Press(kOnCollider);
    app.host.Inject(FocusLost{});
    app.Step();
    EXPECT_THAT(trace, ElementsAre("enter", "exit"));
}

}  // namespace
}  // namespace Engine
