#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "home/heroes/hero_panel.h"

namespace Dumbwaiter::Home {

/// The Heroes tab: one card for each available hero, made on its first frame.
class HeroesController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Marks the line-up and puts it first, in slot order.
    void ArrangeList();
    void UpdateSelectedHeroes();
    /// Shows the current levels and prices on every card.
    void SetupAgain();

    Handle<Home::HeroPanel> HeroPanel;
    /// In the order of the available heroes; the shown order is their sibling order.
    std::vector<Handle<HeroObject>> heroObjects;

private:
    void OnFirstFrame() override;

    Engine::Template<HeroObject> heroObjectTemplate;
    Handle<SceneObject> heroObjectParent;
};

}  // namespace Dumbwaiter::Home
