#include "engine/assets/asset_library.h"
#include "home/home_app.h"

namespace Dumbwaiter::Home {
namespace {

using testing::ElementsAre;
using Testing::HomeApp;

const ItemData& Food(const std::string& name) {
    return *Engine::AssetLibrary::Get().Find<ItemData>("foods/" + name);
}

std::vector<std::string> SlotNames(const SceneObject& row) {
    std::vector<std::string> names;
    for (const auto& slot : row.Find<CollectionItemRow>()->CollectionItems) {
        const std::string& name = slot->Object().FindDescendant("Name")->Find<Engine::Label>()->Text();
        EXPECT_EQ(slot->Object().FindDescendant("Overlay")->IsActive(), name == "Undiscovered");
        names.push_back(name);
    }
    return names;
}

TEST(Collection, ShowsDiscoveredTiersAndClearsItsDotForGood) {
    HomeApp app;
    SaveHandler::SetFoodUnlocked(Food("tomato_1"));
    SaveHandler::SetFoodUnlocked(Food("tomato_3"));
    app.OpenHome();
    EXPECT_TRUE(app.Shows("CollectionTab/Dot"));

    app.host.pulses.clear();
    app.Click("CollectionTab");
    EXPECT_THAT(app.host.pulses,
                ElementsAre(testing::FieldsAre(0.1F, 0.1F), testing::FieldsAre(0.05F, 0.05F)));
    EXPECT_FALSE(app.Shows("CollectionTab/Dot") || app.Shows("LevelsScreen") || app.Shows("EmptyNotice"));
    const auto& rows = app.Object("CollectionScreen/Content").Children();
    ASSERT_EQ(rows.size(), 2U);
    const std::string grandest = Food("tomato_3").DisplayName;
    EXPECT_THAT(SlotNames(*rows[0]), ElementsAre(Food("tomato_1").DisplayName, "Undiscovered", grandest));
    EXPECT_THAT(SlotNames(*rows[1]), ElementsAre(grandest, "Undiscovered", "Undiscovered"));
    EXPECT_FALSE(SaveHandler::IsFoodSeen(Food("tomato_2")));

    app.Boot();
    app.OpenHome();
    EXPECT_FALSE(app.Shows("CollectionTab/Dot"));
}

TEST(Footer, ATabOpensFromItsLevelOn) {
    HomeApp app(HomeApp::Edited("scenes/Home.yaml", "Screen: CollectionScreen",
                                "Screen: CollectionScreen, unlocksAt: 3"));
    for (const int reached : {2, 3}) {
        app.Boot();
        app.OpenHome(reached);
        app.Click("CollectionTab");
        EXPECT_EQ(app.Shows("EmptyNotice"), reached == 3);
        EXPECT_EQ(app.Shows("HomeTab/Selected"), reached == 2);
    }
    EXPECT_THROW(FooterController::Require().ClickFooter(FooterController::Type{3}), std::out_of_range);
}

TEST(Banners, AnnounceEachNewHeroInTurnAndWaitForTheSettings) {
    HomeApp app;
    Engine::SaveStore::Get().SetBool("HeroData_Basil_Seen", true);
    app.OpenHome(1);
    EXPECT_TRUE(app.Shows("HeroesTab/Dot"));

    app.Click("SettingsButton");
    app.RunFor(3);
    app.Click("SettingsPanel/CloseButton");
    EXPECT_EQ(app.Text("NewFeature/Text"), "New Hero: Pepper Unlocked!");
    app.RunFor(2);
    EXPECT_EQ(app.Text("NewFeature/Text"), "New Hero: Miso Unlocked!");

    // Miso's banner was cut short, so it comes again.
    app.Boot();
    app.OpenHome(1);
    EXPECT_EQ(app.Text("NewFeature/Text"), "New Hero: Miso Unlocked!");
    app.Click("HeroesTab");
    EXPECT_FALSE(app.Shows("HeroesTab/Dot"));
    EXPECT_TRUE(app.Shows("NewFeature"));
    app.RunFor(1.5F);
    EXPECT_FALSE(app.Shows("NewFeature"));
}

}  // namespace
}  // namespace Dumbwaiter::Home
