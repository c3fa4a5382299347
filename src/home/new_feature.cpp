/*
 * Shows one banner object for a set time; Setup fills it first, and Activate can then be awaited
 * to show several in turn.
 */
#include "home/new_feature.h"

#include "corvane/essentials/utils/coroutine_util.h"

namespace Dumbwaiter::Home {

void NewFeature::Describe(Fields& fields) {
    fields.Required("text", text);
    fields.Required("image", image);
    fields.Required("imageAnimation", imageAnimation);
}

void NewFeature::Setup(std::string featureName, const Engine::Sprite* featureIcon) {
    text->SetText(std::move(featureName));
    image->sprite = featureIcon;
}

Routine NewFeature::Activate(float time) {
    Object().SetActive(true);
    // Restarted so that a reused banner plays from its beginning.
    imageAnimation->Restart();
    co_await CoroutineUtil::WaitForSeconds(time);
    Object().SetActive(false);
}

}  // namespace Dumbwaiter::Home
