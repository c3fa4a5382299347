#include <gtest/gtest.h>

#include "support/test_app_graphics.h"

namespace Engine {
namespace {

constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - name: Window
        RectTransform: {size: [400, 400]}
        Mask: {}
        CanvasGroup: {alpha: 0.2}
        children:
          - name: Nested
            RectTransform: {size: [900, 200]}
            Canvas: {sortingOrder: 1}
            Image: {sprite: ui/white, color: "#ff0000"}
      - {name: Later, RectTransform: {size: [100, 900]}, Image: {sprite: ui/white, color: "#0000ff"}}
      - name: Disabled
        RectTransform: {position: [0, 700]}
        Button: {interactable: false, colors: {disabled: "#00ff00"}}
        children: [{name: Face, RectTransform: {}, Image: {sprite: ui/white}}]
)";

TEST(CanvasDrawing, GraphicsTakeOnTheMasksGroupsAndButtonsAboveThem) {
    const Testing::OffscreenWindow window({135, 240});
    Testing::TestApp app({.files = {{"scenes/Main.yaml", kScene}}});
    window.Attach(app);
    app.Launch();
    app.Step();

    EXPECT_EQ(window.ColorAt({1.5F, 0}), 0x330000);
    EXPECT_EQ(window.ColorAt({3, 0}), 0x000000);
    EXPECT_EQ(window.ColorAt({0, 0}), 0x3300cc);
    EXPECT_EQ(window.ColorAt({0, 7}), 0x00ff00);
}

}  // namespace
}  // namespace Engine
