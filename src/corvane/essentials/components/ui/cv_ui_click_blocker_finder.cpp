/*
 * On the frame in which Space goes down, gathers the graphics under the pointer and logs them as
 * one message, or logs that there are none.
 */
#include "corvane/essentials/components/ui/cv_ui_click_blocker_finder.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/interface.h"

namespace Corvane {

void CVUIClickBlockerFinder::OnFrame() {
    const Engine::Input& input = Engine::Input::Get();
    if (!input.WasPressed(Engine::Key::Space)) return;

    std::string lines;
    for (const Engine::Graphic* hit : Engine::Interface::Get().GraphicsAt(input.PointerPosition())) {
        const SceneObject& object = hit->Object();
        // The parent's name helps to tell apart objects that share a name; without a parent the
        // line begins with the slash.
        lines += fmt::format("{}/{}\n", object.Parent() ? object.Parent()->Name() : "", object.Name());
    }
    if (lines.empty()) {
        Engine::Log::Info("No UI elements under mouse.");
    } else {
        Engine::Log::Info("UI elements under mouse:\n{}", lines);
    }
}

}  // namespace Corvane
