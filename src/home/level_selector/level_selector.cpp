#include "home/level_selector/level_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Home {
namespace {

// Interface units a second.
constexpr float kRestSpeed = 0.1F;
constexpr float kSnapSpeed = 200;

constexpr float kSnapSecondsPerCard = 0.33F;
constexpr float kMaxSnapSeconds = 1;

float SnapSeconds(int from, int to) {
    const float cards = std::abs(static_cast<float>(to) - static_cast<float>(from));
    return std::clamp(cards * kSnapSecondsPerCard, kSnapSecondsPerCard, kMaxSnapSeconds);
}

}  // namespace

void LevelSelector::Describe(Fields& fields) {
    fields.Required("scrollRect", scrollRect);
    fields.Required("ContentPanel", ContentPanel);
    fields.Required("sampleItem", sampleItem);
    fields.Required("horizontalLayoutGroup", horizontalLayoutGroup);
    fields.Required("selectedLevelName", selectedLevelName);
}

Routine LevelSelector::Initialize() {
    scrollRect->OnEndDragEvent.Subscribe(*this, [this](const Engine::PointerEvent&) { Snap(); });
    scrollRect->OnBeginDragEvent.Subscribe(*this, [this](const Engine::PointerEvent&) { StopSnap(); });
    // The first frame already shows the reached level's card under its title, rather than the first card.
    _openingItem = std::min(SaveHandler::GameReachedLevel() - FirstLevel, CardCount() - 1);
    selectedLevelName->SetText(CardAt(_openingItem).Title());
    co_await NextFrame{};

    FitPaddingToView();
    Select(_openingItem);
    co_await NextFrame{};

    Snap(CurrentItem);
}

void LevelSelector::Snap(int targetItem) {
    _snapRoutine = StartRoutine(SnapAnimation(targetItem));
}

void LevelSelector::StopSnap() {
    _snapRoutine.Stop();
    _snapTween.Kill();
}

void LevelSelector::UpdateLevelPreviewAnimations() {
    for (int index = 0; index < CardCount(); ++index) {
        LevelPreview& card = CardAt(index);
        index == CurrentItem ? card.StartAnimation() : card.StopAnimation();
    }
}

void LevelSelector::LockAt(int i) {
    Lock(true);
    if (i >= 0 && i < CardCount()) {
        Select(i);
    } else {
        // No card is there to show, yet the glide still goes to where it would be.
        CurrentItem = i;
        UpdateLevelPreviewAnimations();
    }
    Snap(i);
}

void LevelSelector::OnAfterFrame() {
    if (!_selectedItem) {
        // After the scroll view's own step, which knows the content's size only once it has been laid out.
        if (_openingItem >= 0) ContentPanel->anchoredPosition.x = -static_cast<float>(_openingItem) * Pitch();
        FitPaddingToView();
        return;
    }
    FitPaddingToView();
    if (_snapRoutine.IsRunning() || glm::length(scrollRect->velocity) >= kRestSpeed) TrackCentredCard();
}

Routine LevelSelector::SnapAnimation(int targetItem) {
    while (glm::length(scrollRect->velocity) >= kSnapSpeed) co_await NextFrame{};
    scrollRect->velocity = {};
    if (targetItem < 0) targetItem = CurrentItem;

    Engine::RectTransform* content = ContentPanel.Get();
    _snapTween = Engine::Tweens::To(
                     *content, [content] { return content->anchoredPosition.x; },
                     [content](float x) { content->anchoredPosition.x = x; },
                     -static_cast<float>(targetItem) * Pitch(), SnapSeconds(targetItem, CurrentItem))
                     .SetEase(Ease::OutCubic);
    co_await _snapTween;

    // The after-frame step no longer sees the glide's last move, which in a long frame spans several cards.
    TrackCentredCard();
}

// Lets the first and the last card reach the centre, also after the window was resized.
void LevelSelector::FitPaddingToView() {
    const int padding = static_cast<int>((scrollRect->Rectangle().Size().x - sampleItem->Size().x) / 2);
    horizontalLayoutGroup->padding.left = padding;
    horizontalLayoutGroup->padding.right = padding;
}

void LevelSelector::TrackCentredCard() {
    if (!_selectedItem) return;
    const float position = -ContentPanel->anchoredPosition.x / Pitch();
    const float nearest = std::nearbyint(position);
    const int index = static_cast<int>(nearest);
    if (index >= 0 && index < CardCount() && index != CurrentItem) Select(index);

    _selectedItem->SelectProgress(1 - 2 * std::abs(position - static_cast<float>(CurrentItem)));
}

void LevelSelector::Select(int index) {
    if (_selectedItem) _selectedItem->SelectProgress(0);
    _selectedItem = &CardAt(index);
    CurrentItem = index;
    selectedLevelName->SetText(_selectedItem->Title());
    UpdateLevelPreviewAnimations();
}

LevelPreview& LevelSelector::CardAt(int index) const {
    return *ContentPanel->Object().Children().at(index)->Find<LevelPreview>();
}

}  // namespace Dumbwaiter::Home
