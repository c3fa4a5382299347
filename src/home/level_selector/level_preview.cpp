/*
 * Fills a carousel card from its level and moves the picture as the card nears the centre. Set
 * must come first, since it records the lock state and the resting offset that the other methods
 * use.
 */
#include "home/level_selector/level_preview.h"

#include <cstdint>

#include "corvane/essentials/extensions/transform_extensions.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Home {
namespace {

constexpr float kLockedAlpha = 0.7F;

}  // namespace

void LevelPreview::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("lockedText", lockedText);
    fields.Required("idleAnimation", idleAnimation);
}

void LevelPreview::Set(const LevelData& level, int index) {
    _isLocked = SaveHandler::GameReachedLevel() < index;
    levelName = level.Style->DisplayName;
    levelIndex = index;
    image->sprite = level.Style->DisplayImage;
    image->SetAlpha(_isLocked ? kLockedAlpha : 1);
    lockedText->SetActive(_isLocked);
    // Must be read before SelectProgress, which overwrites this same offset.
    _bottom = image->Rectangle().OffsetMin().y;
    SelectProgress(0);
}

void LevelPreview::SelectProgress(float progress) {
    // With a bottom of 40, progress 0 gives 20, 0.5 gives 30 and 1 gives 40.
    TransformExtensions::SetBottom(image->Rectangle(),
                                   Engine::Lerp(_bottom / 2, _bottom, Engine::Clamp01(progress)));
}

void LevelPreview::StartAnimation() {
    if (!_isLocked) idleAnimation->Restart();
}

void LevelPreview::StopAnimation() {
    idleAnimation->Pause();
}

std::string LevelPreview::Title() const {
    // Widened first, since adding 1 to the highest int would overflow.
    return std::to_string(std::int64_t{levelIndex} + 1) + ". " + levelName;
}

}  // namespace Dumbwaiter::Home
