#pragma once

#include "corvane/cv_ui/cv_button.h"
#include "data/prelude.h"
#include "engine/ui/image.h"

namespace Dumbwaiter::Home {

/// One tab of the footer.
class FooterButton final : public Component {
public:
    static constexpr int kNeverLocked = -1;

    void Describe(Fields& fields) override;

    /// Opens or closes the tab. A locked one looks closed and never touches its screen.
    void SetActive(bool show);
    /// Also closes the tab.
    void Lock(bool isLocked);
    /// Shows or hides the dot.
    void Notify(bool show) { NotificationIcon->Object().SetActive(show); }

    bool IsOpen() const { return _isActive; }

    Handle<CVButton> Button;
    Handle<Engine::Image> NotificationIcon;
    Handle<SceneObject> Screen;
    Handle<SceneObject> SelectedStatus;
    Handle<SceneObject> UnselectedStatus;
    Handle<Engine::Label> ButtonText;
    /// The reached level from which the tab is usable.
    int unlocksAt = kNeverLocked;
    bool IsLocked = false;

private:
    bool _isActive = false;
};

}  // namespace Dumbwaiter::Home
