#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/notice_area.h"

namespace Engine {

/// All enabled canvases together.
class Interface : public Service<Interface> {
public:
    /// Fits the screen canvases to the view and places every rectangle; `App` calls it before drawing.
    void Layout();

    /// The raycast targets under a point in screen pixels, frontmost first, as last laid out.
    std::vector<Graphic*> GraphicsAt(Vec2 screen);

private:
    friend Canvas;
    friend NoticeArea;

    Roster<Canvas> canvases;
    Roster<NoticeArea> noticeAreas;
};

}  // namespace Engine
