#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "corvane/screen_management/screen_manager.h"
#include "game/elevator/hero_manager.h"
#include "general/config_manager.h"
#include "general/save_handler.h"
#include "support/fight_app.h"

namespace Dumbwaiter::Game {
namespace {

using Testing::Bot;
using testing::ElementsAre;
using Testing::FightApp;
using testing::IsEmpty;

/// The grid as text, a row to a string: '#' taken, '.' free, ' ' no cell.
std::vector<std::string> Cells() {
    std::vector<std::string> rows(4, "     ");
    for (const Handle<Tile>& tile : GridManager::Grid()) {
        if (tile->Object().IsActive()) rows.at(tile->Index.y).at(tile->Index.x) = tile->IsEmpty() ? '.' : '#';
    }
    return rows;
}

Vec2 CellCenter(int x, int y) {
    return GridManager::Grid()(x, y)->Object().Position();
}

class ShopTest : public testing::Test {
protected:
    explicit ShopTest(const std::string& levelFields = "") : app(levelFields) { app.OpenShop(); }

    static int Purse() { return FightApp::Fight().InGameCurrency(); }
    static int PriceOf(const std::string& food) { return FightApp::Asset<ItemData>("foods/" + food).Cost; }

    FightApp app;
};

TEST_F(ShopTest, TheFirstShopIsFreeAndCannotBeRerolled) {
    ASSERT_EQ(app.Tray().Stock().size(), 3);
    for (const Handle<Item>& offer : app.Tray().Stock()) {
        EXPECT_EQ(offer->Object().FindDescendant("Amount")->Find<Engine::Label>()->Text(), "Free");
        EXPECT_TRUE(SaveHandler::IsFoodUnlocked(offer->Data()));
    }
    EXPECT_FALSE(app.Tray().ReRollButton->IsInteractable());
    EXPECT_FALSE(app.Tray().ReRollFreeText->IsActiveSelf());
}

TEST_F(ShopTest, TheRerollButtonShowsItsPriceRedWhenThePurseIsShort) {
    StockManager& tray = app.Tray();
    app.NextShop();
    EXPECT_TRUE(tray.ReRollFreeText->IsActiveSelf());
    EXPECT_FALSE(tray.ReRollCostContainer->IsActiveSelf());

    app.Fight().SetInGameCurrency(5);
    app.bot.Reroll();
    EXPECT_FALSE(tray.ReRollFreeText->IsActiveSelf());
    EXPECT_TRUE(tray.ReRollCostContainer->IsActiveSelf());
    EXPECT_EQ(tray.ReRollCostText->Text(), "5");
    EXPECT_EQ(tray.ReRollCostText->color, Engine::kWhite);
    app.Fight().SetInGameCurrency(4);
    EXPECT_EQ(tray.ReRollCostText->color, ConfigManager::Require().TextRed);
}

TEST_F(ShopTest, AFoodIsPaidForWhenItLandsAndMayThenMoveOverItsOwnCells) {
    Item& piece = *app.Offer({"sausage_1"}).front();
    const Vec3 inTray = piece.Object().Position();
    app.Fight().SetInGameCurrency(piece.Cost() - 1);
    app.bot.Place(piece, {0, 0});
    EXPECT_EQ(piece.Object().Position(), inTray);
    EXPECT_EQ(app.host.TimesPlayed("purchase_fail"), 1);

    app.Fight().SetInGameCurrency(piece.Cost());
    app.bot.Place(piece, {0, 0});
    EXPECT_THAT(Cells(), ElementsAre("#....", "#....", "##...", "....."));
    app.bot.Place(piece, {0, 1});
    EXPECT_THAT(Cells(), ElementsAre(".....", "#....", "#....", "##..."));
    EXPECT_EQ(Purse(), 0);
    EXPECT_THAT(app.Tray().Stock(), IsEmpty());
    EXPECT_LT(glm::distance(Bot::GripOf(piece), CellCenter(0, 3)), 1e-4);
}

class OddGridTest : public ShopTest {
protected:
    OddGridTest()
        : ShopTest("Shape: [[1,1,1,1,1,0], [1,0,1,2,1,0], [1,1,1,1,1,0], [1,1,1,1,1,0], [0,0,0,0,0,0]]") {}
};

TEST_F(OddGridTest, APieceReturnsFromEdgesHolesLockedCellsAndOtherFoods) {
    app.Own("egg_1", {4, 3});
    Item& piece = app.Own("carrot_1", {0, 2});
    const auto before = Cells();
    for (const Vec2i& topLeft : {Vec2i(2, -1), Vec2i(1, 1), Vec2i(3, 1), Vec2i(4, 2)}) {
        app.bot.Place(piece, topLeft);
        EXPECT_EQ(Cells(), before);
        EXPECT_LT(glm::distance(Bot::GripOf(piece), CellCenter(0, 3)), 1e-4);
    }
    GridManager::GetTile(3, 1)->OnRewarded();
    app.bot.Place(piece, {3, 1});
    EXPECT_NE(Cells(), before);
    EXPECT_NEAR(app.Grid().SpriteRenderer->WorldBounds().Max().y, app.Grid().TopPosition(), 1e-4);
    EXPECT_NEAR(app.Grid().SpriteRenderer->WorldBounds().Center().x, 0, 1e-4);
}

/// Picks the piece up and lets go with the middle of its footprint on `goal`.
void CarryMiddleTo(FightApp& app, const Item& piece, Vec2 goal) {
    const Vec2 raised = Bot::GripOf(piece) + Vec2(0, 1);
    app.Press(Bot::GripOf(piece));
    app.MoveTo(raised);
    app.RunFor(0.2F);
    app.MoveTo(raised + goal - Vec2(piece.Object().Position()));
    app.Release();
    app.RunFor(0.2F);
}

TEST_F(OddGridTest, TheFrameCoversTheHoleButNoCellAndNothingOutsideTheCells) {
    std::vector<Vec2> covers;
    for (const SceneObject* child : app.Grid().GridTransform->Children()) {
        if (child->Name() == "GridGap") covers.emplace_back(child->Position());
    }
    ASSERT_EQ(covers.size(), 1);
    EXPECT_LT(glm::distance(covers[0], Vec2(GridManager::Grid()(1, 1)->Object().Position())), 1e-4);
}

TEST_F(OddGridTest, APieceLandsAlsoWhenItsEmptyCornerLiesOverAHole) {
    const Item& piece = app.Own("sausage_1", {2, 1});
    CarryMiddleTo(app, piece, glm::mix(CellCenter(0, 1), CellCenter(1, 1), 0.7F));
    EXPECT_THAT(Cells(), ElementsAre("#....", "# ...", "##...", "....."));
}

TEST_F(ShopTest, AMergeCostsWhatIsStillUnpaid) {
    enum State { Offer, Free, Owned };
    const int price = PriceOf("carrot_1");
    const struct {
        State dragged, target;
        int spent;
        bool endsBought;
    } cases[] = {{Owned, Owned, 0, true},
                 {Owned, Offer, price, true},
                 {Offer, Owned, price, true},
                 {Offer, Offer, 0, false},
                 {Free, Offer, price, true}};
    for (const auto& c : cases) {
        const ItemList pieces = app.Offer({"carrot_1", "carrot_1"});
        for (int i = 0; i < 2; ++i) {
            const State state = i == 0 ? c.dragged : c.target;
            if (state != Offer) pieces[i]->SetFree();
            if (state == Owned) app.bot.Place(*pieces[i], *Bot::FindRoom(*pieces[i]));
        }
        app.Fight().SetInGameCurrency(100);
        app.bot.DropOn(*pieces[0], *pieces[1]);
        EXPECT_TRUE(pieces[0]->IsInPool());
        EXPECT_EQ(pieces[1]->Data().Name(), "carrot_2");
        EXPECT_EQ(pieces[1]->IsBought(), c.endsBought);
        EXPECT_EQ(Purse(), 100 - c.spent);
    }
    EXPECT_THAT(Cells(), ElementsAre("#....", "#....", "#....", "#...."));
}

TEST_F(ShopTest, AnyOverlapMergesButTheHighestTierNever) {
    Item& target = app.Own("baguette_2", {2, 0});
    Item& twin = app.Own("baguette_2", {0, 2});
    app.bot.Place(twin, {0, 0});
    EXPECT_EQ(target.Data().Name(), "baguette_3");
    EXPECT_TRUE(SaveHandler::IsFoodUnlocked(target.Data()));

    // The piece that was merged away comes back fit to be picked up.
    while (Item::GetFromPool() != &twin) {
    }
    EXPECT_TRUE(twin.Object().FindDescendant("HitArea")->IsActive());

    app.bot.DropOn(app.Own("baguette_3", {0, 2}), target);
    EXPECT_THAT(Cells(), ElementsAre("..###", ".....", "###..", "....."));
}

TEST_F(ShopTest, APieceLeftInTheTrayIsRefundedAndBoostsNoMore) {
    Item& piece = app.Own("tomato_1", {0, 0});
    const int refund = piece.Data().ReRollPayback;
    const float plainDamage = app.Hero().Damage();
    app.NextShop();
    EXPECT_FLOAT_EQ(app.Hero().Damage(), plainDamage * (1 + piece.Data().GetFloatValue("DamageBoost") / 100));
    EXPECT_EQ(piece.Object().FindDescendant("Picture")->LocalScale(), Vec3(1));

    app.bot.PutBack(piece);
    EXPECT_EQ(app.Tray().Stock().size(), 4);
    const int before = Purse();
    app.bot.Battle();
    EXPECT_EQ(Purse(), before + refund);
    EXPECT_EQ(app.Hero().Damage(), plainDamage);
}

TEST_F(ShopTest, BoostsAddUpAndThoseForOneHeroReachNoOther) {
    const ItemData& coffee = app.Own("coffee_1", {0, 3}).Data();
    app.Own("coffee_1", {2, 3});
    const ItemData& popcorn = app.Own("popcorn_1", {0, 0}).Data();
    app.bot.Battle();
    EXPECT_EQ(app.Hero(0).SessionModifiers.AttackSpeedBoost, 0);
    EXPECT_FLOAT_EQ(app.Hero(1).SessionModifiers.AttackSpeedBoost,
                    2 * coffee.GetFloatValue("Pepper_AttackSpeedBoost") / 100);
    const SessionModifiers& shared = HeroManager::Require().GenericMultiplier;
    EXPECT_EQ(shared.AttackSpeedBoost, 0);
    EXPECT_FLOAT_EQ(shared.ProjectileExplosionRadiusMultiplier,
                    popcorn.GetFloatValue("ProjectileExplosionRadiusMultiplier") / 100);
}

TEST_F(ShopTest, BoostTextsShowOnPlatesAndThoseTogetherDoNotCoverEachOther) {
    for (const int column : {0, 2, 4}) app.Own("egg_1", {column, 0});
    std::vector<float> heights;
    float lineHeight = 0;
    for (const SceneObject* child : HeroManager::Require().Object().Children()) {
        if (!child->IsActive() || !child->Find<ValueIndicator>()) continue;
        const auto& text = *child->FindInChildren<Engine::TextRenderer>();
        // White words over the cooks' white coats read only on their plate.
        EXPECT_NE(text.plate, nullptr);
        heights.push_back(text.Object().Position().y);
        lineHeight = text.fontSize / 100 * text.Object().WorldScale().y;
    }
    ASSERT_EQ(heights.size(), 3);
    std::ranges::sort(heights);
    EXPECT_GT(heights[1] - heights[0], lineHeight);
    EXPECT_GT(heights[2] - heights[1], lineHeight);
}

TEST_F(ShopTest, AFoodsDescriptionCoversNoCookAndNoHealthBar) {
    const auto bubbleOf = [this](Item& piece) {
        piece.ShowInformationPanel(true);
        app.Step();
        return piece.Object()
            .FindDescendant("InformationPanel")
            ->FindInChildren<Engine::RectTransform>()
            ->WorldBounds();
    };
    Item& low = app.Own("egg_1", {0, 3});
    Item& high = app.Own("egg_1", {4, 0});
    const float pictureTop = [&] {
        const auto& picture = *low.Object().FindDescendant("Picture")->Find<Engine::SpriteRenderer>();
        return picture.Object().Position().y;
    }();
    EXPECT_GT(bubbleOf(low).min.y, pictureTop);
    EXPECT_LE(bubbleOf(high).Max().y, app.Grid().TopPosition());
}

TEST_F(ShopTest, HeroesWhoLoseTheirLastHealthWithAFoodDie) {
    Item& bread = app.Own("baguette_1", {0, 0});
    app.NextShop();
    for (const Handle<Hero>& hero : Hero::Query()) hero->SetHealth(1);
    app.bot.PutBack(bread);
    app.bot.Battle();
    app.Step(2);
    EXPECT_TRUE(app.Fight().IsGameOver());
    EXPECT_EQ(app.host.TimesPlayed("hero_death"), 2);
}

TEST_F(ShopTest, RerollsGrowDearerAndOfferOnlyWhatFitsTheRun) {
    app.NextShop();
    app.Fight().SetInGameCurrency(1000);
    std::vector<int> prices;
    for (int roll = 0; roll < 9; ++roll) {
        const int before = Purse();
        app.bot.Reroll();
        prices.push_back(before - Purse());
    }
    EXPECT_THAT(prices, ElementsAre(0, 5, 10, 15, 20, 25, 30, 35, 35));

    ItemPossibilities table;
    for (const char* food : {"foods/egg_1", "foods/tomato_1", "foods/sundae_1", "foods/cheese_3"})
        table.itemPossibilities.Add(&app.Asset<ItemData>(food), {});
    app.Fight().GainInGameCurrency(PriceOf("sundae_1"));
    app.Tray().UpdateItemPossibilities(table);
    for (int roll = 0; roll < 30; ++roll) {
        app.Tray().ReRollStock(true);
        std::set<std::string_view> offered;
        for (const Handle<Item>& offer : app.Tray().Stock()) offered.insert(offer->Data().Name());
        EXPECT_THAT(offered, ElementsAre("egg_1", "tomato_1"));
    }
}

TEST_F(ShopTest, ADraggedPieceFollowsAtOnceAndAFlickLeavesTheTrayAsItWas) {
    Item& piece = *app.Offer({"sausage_1", "egg_1"}).front();
    const Engine::Affine before = piece.Object().LocalToWorld();
    const Vec2 grip = Bot::GripOf(piece);
    app.Press(grip, Engine::kMousePointer);
    app.MoveTo(grip + Vec2(0.5F, 0), Engine::kMousePointer);
    EXPECT_NEAR(piece.Object().Position().x, grip.x + 0.5F, 0.02);
    app.Release(Engine::kMousePointer);
    app.RunFor(0.5F);
    EXPECT_EQ(piece.Object().LocalToWorld().origin, before.origin);
    EXPECT_EQ(piece.Object().LocalToWorld().xAxis, before.xAxis);

    app.Tap(grip);
    EXPECT_TRUE(piece.Object().FindDescendant("InformationPanel")->IsActive());
}

TEST_F(ShopTest, APieceGivenBackDuringItsDragComesBackAtRest) {
    Item& piece = *app.Offer({"egg_1"}).front();
    const Vec2 grip = Bot::GripOf(piece);
    app.Press(grip, Engine::kMousePointer);
    app.MoveTo(grip + Vec2(1, 1), Engine::kMousePointer);
    ASSERT_TRUE(piece.IsDragging());
    // A reroll while the drag goes on, its lift still growing.
    app.Tray().ReRollStock(std::span<const int>());
    std::vector<Item*> taken;
    while (taken.size() < 100 && (taken.empty() || taken.back() != &piece))
        taken.push_back(Item::GetFromPool());
    ASSERT_EQ(taken.back(), &piece);

    app.MoveTo(grip + Vec2(2, 0), Engine::kMousePointer);
    app.RunFor(0.3F);
    EXPECT_FALSE(piece.IsDragging());
    EXPECT_EQ(piece.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(piece.Object().LocalPosition(), Vec3(0));
    app.Release(Engine::kMousePointer);
    for (Item* each : taken) each->AddToPool();
}

TEST_F(ShopTest, ADragThatNeverBeganOrWasCutShortMovesNothing) {
    Item& piece = app.Own("egg_1", {0, 0});
    const std::function<void()> interruptions[] = {
        [&] { piece.LockDrag(false); },
        [&] { piece.LockDrag(true); },
        [&] { app.host.Inject(Engine::FocusLost{}); },
    };
    for (const auto& interrupt : interruptions) {
        piece.LockDrag(&interrupt == interruptions);
        app.Press(CellCenter(0, 0));
        app.MoveTo(CellCenter(2, 2));
        interrupt();
        app.Release();
        app.RunFor(0.3F);
        EXPECT_THAT(Cells(), ElementsAre("#....", ".....", ".....", "....."));
        EXPECT_LT(glm::distance(Bot::GripOf(piece), CellCenter(0, 0)), 1e-4);
    }
}

TEST_F(ShopTest, ANewSlideCancelsTheOneBefore) {
    app.Tray().Hide();
    app.RunFor(0.4F);
    app.Tray().Show();
    app.RunFor(1);
    EXPECT_TRUE(app.Fight().IsShopOpen());
    EXPECT_EQ(app.Tray().Stock().size(), 3);
}

TEST_F(ShopTest, AnOpenTrayStaysInViewThroughResizes) {
    for (const Vec2i& size : {Vec2i(900, 1200), Vec2i(450, 1050), Vec2i(540, 960)}) {
        app.host.Resize(size);
        app.Step(2);
        const Engine::Rect view = ScreenManager::Camera().VisibleArea();
        const Engine::Rect tray = app.Tray().ContainerBackground->WorldBounds();
        EXPECT_NEAR(tray.min.y, view.min.y, 1e-3);
        EXPECT_LE(tray.size.x, view.size.x);
    }
    app.bot.Battle();
    EXPECT_FALSE(app.Fight().IsShopOpen());
}

TEST(TrayOnAPhone, ItsButtonsAndOffersStayAboveTheHomeIndicator) {
    constexpr int kInset = 90;
    FightApp app;
    app.host.display.safeArea = {{0, kInset}, {540, 960 - kInset}};
    app.OpenShop();
    const Engine::Rect view = ScreenManager::Camera().VisibleArea();
    const float safeBottom = view.min.y + view.size.y * kInset / 960;
    EXPECT_NEAR(app.Tray().ContainerBackground->WorldBounds().min.y, view.min.y, 1e-3)
        << "the tray still reaches the screen's edge";
    float buttonsTop = std::numeric_limits<float>::lowest();
    for (const auto& button : {app.Tray().ReRollButton, app.Tray().BattleButton}) {
        const Engine::Rect bounds = Engine::RectTransform::Of(button->Object())->WorldBounds();
        EXPECT_GE(bounds.min.y, safeBottom) << button->Object().Name();
        buttonsTop = std::max(buttonsTop, bounds.Max().y);
    }
    for (const Handle<Item>& offer : app.Tray().Stock()) EXPECT_GT(offer->Object().Position().y, buttonsTop);
}

}  // namespace

}  // namespace Dumbwaiter::Game
