#pragma once

#include "data/prelude.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace Dumbwaiter {

/// One counter of the top bar.
class Currency final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateCurrency(int currency);

    const Engine::Sprite* Icon = nullptr;

private:
    Handle<Engine::Label> currencyText;
};

}  // namespace Dumbwaiter
