#pragma once

#include "corvane/cv_ui/cv_scroll_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "home/level_selector/level_preview.h"

namespace Dumbwaiter::Home {

/// The level carousel: it follows a drag, coasts, and then glides to the card nearest the centre.
class LevelSelector final : public Component {
public:
    /// As a snap's target: whichever card is centred once the coasting has slowed.
    static constexpr int kCentredCard = -1;

    void Describe(Fields& fields) override;

    /// Run it once the cards are made; it brings the reached level to the centre.
    Routine Initialize();

    /// Does not stop a snap that is already running.
    void Snap(int targetItem = kCentredCard);
    /// Leaves the content where it stands.
    void StopSnap();
    /// Plays the centred card's idle animation and pauses the others'.
    void UpdateLevelPreviewAnimations();

    /// Glides to card `i` and takes no more drags.
    void LockAt(int i);
    void Lock(bool isLocked) { scrollRect->SetEnabled(!isLocked); }

    /// The level that the centred card shows.
    int CurrentLevel() const { return FirstLevel + CurrentItem; }

    /// Its children are the cards; card i is centred at an anchored x of -i pitches.
    Handle<Engine::RectTransform> ContentPanel;
    /// The centred card; -1 until `Initialize` has chosen one.
    int CurrentItem = -1;
    /// The level of card 0. Only the cards of a far-reached level begin past level 0.
    int FirstLevel = 0;

private:
    void OnAfterFrame() override;

    Routine SnapAnimation(int targetItem);
    void FitPaddingToView();
    void TrackCentredCard();
    void Select(int index);

    float Pitch() const { return sampleItem->Size().x + horizontalLayoutGroup->spacing; }
    int CardCount() const { return static_cast<int>(ContentPanel->Object().Children().size()); }
    LevelPreview& CardAt(int index) const;

    Handle<CVScrollRect> scrollRect;
    /// As wide as a card.
    Handle<Engine::RectTransform> sampleItem;
    Handle<Engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    Handle<Engine::Label> selectedLevelName;

    Engine::RoutineHandle _snapRoutine;
    Tween _snapTween;
    Handle<LevelPreview> _selectedItem;
    /// The card that the carousel shows from its first frame on, until one is selected.
    int _openingItem = -1;
};

}  // namespace Dumbwaiter::Home
