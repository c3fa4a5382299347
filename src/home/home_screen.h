#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "corvane/essentials/base/singleton.h"
#include "engine/scene/template.h"
#include "home/level_selector/level_selector.h"

namespace Dumbwaiter::Home {

/// The home scene's entry: it fills the carousel, works out which heroes are unlocked, and starts a level.
class HomeScreen final : public Singleton<HomeScreen> {
public:
    void Describe(Fields& fields) override;

    /// Starts the centred level unless it is locked. With an empty line-up it opens the Heroes tab instead.
    void Play();

    Handle<CVButton> PlayButton;
    Handle<Home::LevelSelector> LevelSelector;

private:
    /// Before the heroes tab, the banners and the footer, which read the available heroes.
    int FirstFrameOrder() const override { return -1; }
    void OnFirstFrame() override { StartRoutine(Start()); }

    Routine Start();
    void CreateLevelCards();

    Engine::Template<LevelPreview> levelPreview;
};

}  // namespace Dumbwaiter::Home
