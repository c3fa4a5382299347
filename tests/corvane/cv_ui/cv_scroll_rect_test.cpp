/*
 * Drags a wide content inside a smaller view and checks the order of the drag events, what
 * IsDragging() says during each, and that the content really moved.
 */
#include "corvane/cv_ui/cv_scroll_rect.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Corvane {
namespace {

TEST(CVScrollRect, ReportsADragWhileItScrolls) {
    Engine::TypeRegistry types;
    types.Add<CVScrollRect>();
    Testing::TestApp app(R"(
objects:
  - {name: Camera, Camera: {}}
  - name: Canvas
    RectTransform: {}
    Canvas: {}
    children:
      - name: View
        RectTransform: {size: [800, 800]}
        Image: {raycastTarget: true}
        CVScrollRect: {content: Content, horizontal: true}
        children: [{name: Content, RectTransform: {size: [4000, 800]}}]
)",
                         types);
    auto& view = app.Get<CVScrollRect>("View");
    std::string events;
    // Builds a handler that logs its letter with the drag state at that moment. The letter is
    // captured by value because the parameter is gone when the event fires.
    const auto note = [&](char letter) {
        return [&, letter](const Engine::PointerEvent&) {
            events += {letter, view.IsDragging() ? '+' : '-'};
        };
    };
    view.OnBeginDragEvent.Subscribe(view, note('b'));
    view.OnDragEvent.Subscribe(view, note('d'));
    view.OnEndDragEvent.Subscribe(view, note('e'));

    app.Step();
    app.Drag({1, 0}, {-2, 0});
    // The flag is set before the begin event and already cleared when the end event arrives.
    EXPECT_THAT(events, testing::MatchesRegex("b\\+(d\\+)+e-"));
    EXPECT_LT(view.content->anchoredPosition.x, -100);
}

}  // namespace
}  // namespace Corvane
