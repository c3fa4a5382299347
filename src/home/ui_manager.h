#pragma once

#include <vector>

#include "general/settings/settings_controller.h"
#include "general/top_bar/top_bar_controller.h"
#include "home/collection/collection_controller.h"
#include "home/footer/footer_controller.h"
#include "home/heroes/heroes_controller.h"
#include "home/new_feature.h"

namespace Dumbwaiter::Home {

/// Where the parts of the home scene find each other. It also wires the settings button and announces newly
/// unlocked heroes. Its type name in data is `HomeUIManager`.
class UIManager final : public Singleton<UIManager> {
public:
    void Describe(Fields& fields) override;

    /// Starts a banner for each available hero that has not been seen.
    void CheckSeenHeroes();
    static bool IsThereHeroesToSee();

    Handle<HeroesController> heroesController;
    Handle<TopBarController> topBarController;
    Handle<CollectionController> collectionController;
    Handle<Home::FooterController> FooterController;

private:
    void OnFirstFrame() override;
    /// A hero counts as seen only once its banner has ended.
    Routine ShowNewHeroesSequentially(std::vector<const HeroConfig*> newHeroes);

    Handle<CVButton> settingsButton;
    Handle<SettingsController> settingsController;
    Handle<NewFeature> newFeature;
};

}  // namespace Dumbwaiter::Home
