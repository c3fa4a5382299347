#include "corvane/cv_effects/value_indicator.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"

namespace Corvane {
namespace {

namespace Tweens = Engine::Tweens;

constexpr float kBumpScale = 1.1F;

Tween ThereAndBack(const Tween& tween, Ease ease) {
    return tween.SetEase(ease).SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace

void ValueIndicator::Describe(Fields& fields) {
    fields.Required("textLabel", textLabel);
    fields.Optional("plate", plate);
}

void ValueIndicator::Set(std::string text, Vec3 position, int fontSize, Color color) {
    Object().SetPosition(position);
    textLabel->fontSize = static_cast<float>(fontSize);
    textLabel->color = color;
    UpdateText(std::move(text));
}

void ValueIndicator::UpdateText(std::string text) {
    textLabel->SetText(std::move(text));
}

void ValueIndicator::SetFont(const Engine::Font* font) {
    textLabel->font = font;
}

void ValueIndicator::SetTextScale(float scale) {
    textLabel->Object().SetLocalScale(_defaultTextScale * scale);
}

void ValueIndicator::SetSorting(std::string_view layer, int order) {
    textLabel->sortingLayer = Engine::SortingLayer::Named(layer);
    textLabel->sortingOrder = order;
}

void ValueIndicator::ShowPlate() {
    textLabel->plate = plate;
}

Tween ValueIndicator::MoveUpWithFade(float distance, float duration) {
    return NewAnimation()
        .Append(FadeInAndOut(duration, Engine::kDefaultEase))
        .Join(Tweens::MoveY(Object(), Object().Position().y + distance, duration));
}

Tween ValueIndicator::Bump(float duration, Ease ease) {
    return NewAnimation().Append(ThereAndBack(Tweens::Scale(Object(), kBumpScale, duration), ease));
}

Tween ValueIndicator::BumpWithFade(float duration, float startScale, float endScale, Ease ease) {
    Object().SetLocalScale(startScale);
    return NewAnimation()
        .Append(FadeInAndOut(duration, ease))
        .Join(ThereAndBack(Tweens::Scale(Object(), endScale, duration), ease));
}

void ValueIndicator::OnCreate() {
    _defaultFont = textLabel->font;
    _defaultTextScale = textLabel->Object().LocalScale();
}

void ValueIndicator::OnAddToPool() {
    SetFont(_defaultFont);
    textLabel->Object().SetLocalScale(_defaultTextScale);
    textLabel->plate = nullptr;
}

Tween ValueIndicator::NewAnimation() {
    return Tweens::Sequence(CurrentTake()).OnComplete([this] { AddToPool(); });
}

Tween ValueIndicator::FadeInAndOut(float duration, Ease ease) {
    textLabel->SetAlpha(0);
    return ThereAndBack(Tweens::Fade(*textLabel, 1, duration), ease);
}

}  // namespace Corvane
