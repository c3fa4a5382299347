#include "corvane/grid_system/cv_grid_manager.h"
#include "corvane/grid_system/cv_item.h"
#include "corvane/grid_system/cv_tile.h"
#include "corvane/near.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/assets/problems.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using Testing::IsNear;

struct Board;
struct Peg;
struct Square final : CVTile<Square, Peg, Board> {};
struct Peg final : CVItem<Peg, Square, Board> {};

struct Board final : CVGridManager<Board, Square, Peg> {
    using CVGridManager::CreateGrid;

    Routine Process(Handle<Square> tile) override {
        steps.push_back("begin " + tile->Object().Name());
        co_await NextFrame{};
        steps.emplace_back("end");
    }

    std::vector<std::string> steps;
};

/// Tiles of 1 by 1 on a screen of 10.8 by 19.2.
class GridApp : public Testing::TestApp {
public:
    explicit GridApp(const std::string& config) : TestApp(kScene, Types(), Assets(config)) {
        ObjectPooler::Require().Initialize();
        Board::Require().Initialize();
    }

private:
    static constexpr const char* kScene = R"(
objects:
  - {name: Camera, Camera: {}, ScreenManager: {mainCamera: .}, ObjectPooler: {PoolsCollection: [pools]}}
  - {name: Board, SpriteRenderer: {}, Board: {Config: grid, GridTransform: ., SpriteRenderer: .}}
)";

    static Testing::Files Assets(const std::string& config) {
        const std::string picture =
            "BoxCollider: {}\nSpriteRenderer: {sprite: ui/card, drawMode: Sliced, size: [1, 1], "
            "sortingOrder: 4}\n";
        return {{"templates/square.yaml", picture + "Square: {SpriteRenderer: ., Collider: .}"},
                {"templates/peg.yaml", picture + "Peg: {SpriteRenderer: ., Collider: .}"},
                {"data/pools.yaml",
                 "{type: ObjectPoolsSO, pools: [{poolBehaviour: square}, {poolBehaviour: peg}]}"},
                {"data/grid.yaml", "{type: CVGridConfig, " + config + "}"}};
    }

    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<ScreenManager, ObjectPooler, ObjectPoolsSO, CVGridConfig, Board, Square, Peg>();
        return types;
    }
};

Peg* Spawn(int x, int y) {
    Peg* peg = nullptr;
    Board::GetTile(x, y)->Spawn(peg);
    return peg;
}

TEST(Grid, LaysTilesOutWithRowZeroOnTop) {
    const struct {
        const char* config;
        Vec2 topLeft{};
        Vec2 total{};
    } cases[] = {{"Size: [4, 6]", {-1.5, 2.5}, {4, 6}},
                 {"Padding: [0.1, 0.1]", {-1.65, 2.75}, {4.3, 6.5}},
                 {"Margin: [1, 0, 0, 2]", {-2, 3.5}, {5, 8}}};
    for (const auto& [config, topLeft, total] : cases) {
        const GridApp app(config);
        EXPECT_THAT(Board::GetTile(0, 0)->Object().LocalPosition(), IsNear(topLeft.x, topLeft.y)) << config;
        EXPECT_THAT(Board::Require().SpriteRenderer->size, IsNear(total.x, total.y)) << config;
    }
}

TEST(Grid, FillsItsShareOfTheScreenAtItsPivot) {
    const GridApp app(
        "ScreenFitRatio: [1, 0.5], ScreenPositionRatio: [0.5, 0], ScreenPivot: [0.5, 0], ScreenOffset: [0, "
        "1]");
    EXPECT_THAT(app.Object("Board").LocalScale(), IsNear(1.6, 1.6));
    EXPECT_THAT(app.Object("Board").Position(), IsNear(0, -9.6 + 1 + 4.8));
}

TEST(Grid, AShareOfNoScreenStopsTheLaunch) {
    for (const char* ratio : {"[0, 1]", "[1, -0.5]"}) {
        EXPECT_THAT([&] { GridApp(std::string("ScreenFitRatio: ") + ratio); },
                    testing::ThrowsMessage<Engine::DataError>(
                        testing::HasSubstr("grid.yaml:1: ScreenFitRatio: both shares must be above 0")))
            << ratio;
    }
}

TEST(Grid, LinksNeighboursAfreshInEveryBuild) {
    const GridApp app("Size: [2, 2]");
    Board::Require().CreateGrid();
    Square* corner = Board::GetTile(1, 1);
    EXPECT_THAT(corner->Neighbours(), ElementsAre(nullptr, Board::GetTile(1, 0), Board::GetTile(0, 1)));
    EXPECT_THAT(Board::GetTile(0, 0)->Neighbours(),
                ElementsAre(Board::GetTile(0, 1), nullptr, Board::GetTile(1, 0)));
    EXPECT_EQ(Board::GetIndexOfTile(corner), Vec2i(1, 1));
    EXPECT_EQ(Board::GetTile(2, 0), nullptr);

    Spawn(0, 1);
    EXPECT_THAT(corner->NeighboursHasItem(), ElementsAre(Board::GetTile(0, 1)));
}

TEST(Grid, FindsRoomForAShapeByTurningIt) {
    const GridApp app("Size: [2, 2]");
    Matrix<Peg*> upright(1, 2);
    upright(0, 0) = Spawn(0, 0);
    upright(0, 1) = Spawn(1, 0);
    EXPECT_FALSE(Board::CanPlace(upright, 0, 0));
    EXPECT_FALSE(Board::CanPlace(upright, 0, 1));
    EXPECT_TRUE(Board::CanPlace(upright));

    Spawn(1, 1);
    EXPECT_FALSE(Board::CanPlace(upright));
    upright(0, 0) = nullptr;
    EXPECT_TRUE(Board::CanPlace(upright, 0, 0));
}

TEST(Grid, ATileHoldsOneItemUntilEitherLetsGo) {
    const GridApp app("Size: [2, 1]");
    Square& tile = *Board::GetTile(0, 0);
    Peg* peg = Spawn(0, 0);
    EXPECT_EQ(peg->Tile(), &tile);
    EXPECT_EQ(peg->Object().Position(), tile.Object().Position());
    EXPECT_EQ(peg->SortingOrder(), 5);
    EXPECT_EQ(Spawn(0, 0), nullptr);

    Peg* other = Peg::GetFromPool();
    EXPECT_FALSE(tile.Bound(*other));
    peg->AddToPool();
    EXPECT_EQ(peg->Tile(), nullptr);
    EXPECT_TRUE(tile.Bound(*other));

    Board::Require().Clear();
    EXPECT_TRUE(tile.IsEmpty());
    EXPECT_TRUE(other->IsInPool());
}

TEST(Grid, ProcessesPlacementsOneAfterAnother) {
    GridApp app("Size: [2, 1]");
    const Board& board = Board::Require();
    for (const int x : {1, 0}) Board::GetTile(x, 0)->Place(*Peg::GetFromPool());
    ASSERT_TRUE(app.RunUntil([&] { return board.HasTask(); }));
    ASSERT_TRUE(app.RunUntil([&] { return !board.HasTask(); }));
    EXPECT_THAT(board.steps, ElementsAre("begin Tile (1, 0)", "end", "begin Tile (0, 0)", "end"));
}

}  // namespace
}  // namespace Corvane
