#pragma once

#include <string>
#include <string_view>

#include "corvane/object_pooler/pooling_behaviour.h"
#include "engine/text/text_renderer.h"

namespace Corvane {

/// A floating text. Take one, `Set` it and start one animation, whose end gives it back.
class ValueIndicator final : public PoolingBehaviour<ValueIndicator> {
public:
    void Describe(Fields& fields) override;

    /// `fontSize` is the em size in hundredths of a world unit.
    void Set(std::string text, Vec3 position, int fontSize, Color color = Engine::kWhite);
    void UpdateText(std::string text);
    /// Until it is given back.
    void SetFont(const Engine::Font* font);
    /// Draws the text `scale` times as large as its template does, until it is given back. The animations
    /// scale the indicator's own object, so the text is best on a child of it.
    void SetTextScale(float scale);
    void SetSorting(std::string_view layer, int order = 0);
    /// Sets the text on its template's `plate` until it is given back, so that it reads over any colour.
    void ShowPlate();

    // Each animation lasts twice `duration`.

    /// Appears while it rises, then fades where it is.
    Tween MoveUpWithFade(float distance, float duration);
    /// Swells a little and shrinks back.
    Tween Bump(float duration, Ease ease = Ease::Linear);
    /// Grows while it appears, then shrinks while it fades.
    Tween BumpWithFade(float duration, float startScale = 0.5F, float endScale = 1, Ease ease = Ease::Linear);

private:
    void OnCreate() override;
    void OnAddToPool() override;

    Tween NewAnimation();
    Tween FadeInAndOut(float duration, Ease ease);

    Handle<Engine::TextRenderer> textLabel;
    /// Optional.
    const Engine::Sprite* plate = nullptr;
    const Engine::Font* _defaultFont = nullptr;
    Vec3 _defaultTextScale{1};
};

}  // namespace Corvane
