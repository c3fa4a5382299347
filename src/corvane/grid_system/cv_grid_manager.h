#pragma once

#include <deque>

#include "corvane/essentials/base/singleton.h"
#include "corvane/essentials/extensions/matrix_extensions.h"
#include "corvane/grid_system/grid_layout.h"
#include "engine/render/sprite_renderer.h"

namespace Corvane {

/// The scene's grid of pooled tiles, each holding at most one item; x grows to the right and y downward.
/// The static operations need it in the scene. A source that uses it, `CVTile` or `CVItem` includes the
/// headers of all three concrete classes.
template <class TSelf, class TTile, class TItem>
class CVGridManager : public Singleton<TSelf> {
public:
    struct Layers {
        static Engine::LayerMask Tile() { return Engine::LayerMask::Of({"Tile"}); }
    };

    void Describe(Fields& fields) override {
        fields.Required("Config", Config);
        fields.Required("GridTransform", GridTransform);
        fields.Required("SpriteRenderer", SpriteRenderer);
    }

    virtual int Width() const { return Config->Size.x; }
    virtual int Height() const { return Config->Size.y; }

    /// Builds the grid and fits it to the screen; later calls do nothing. The pools must be ready.
    void Initialize() {
        if (!std::exchange(isInitialized, true)) OnInitialize();
    }
    bool IsInitialized() const { return isInitialized; }
    /// Whether queued `Process` routines are being run.
    bool HasTask() const { return hasTask; }

    /// Gives every item on the grid back to its pool.
    void Clear() {
        for (const Handle<TTile>& tile : _grid) tile->Clear();
    }

    /// Empty before the build.
    static const Matrix<Handle<TTile>>& Grid() { return Self()._grid; }
    /// Null outside the grid.
    static TTile* GetTile(int x, int y) { return Grid().Contains(x, y) ? Grid()(x, y).Get() : nullptr; }
    /// (-1, -1) for a tile that is not in the grid.
    static Vec2i GetIndexOfTile(const TTile* tile) {
        return MatrixExtensions::IndexOf(Grid(), Handle<TTile>(const_cast<TTile*>(tile)));
    }

    /// Whether a shape, of item pointers or handles with empty ones for holes, fits with its cell (0, 0) on
    /// that tile.
    template <class Cell>
    static bool CanPlace(const Matrix<Cell>& items, int tileX, int tileY, bool /*sfx*/ = false) {
        for (int y = 0; y < items.Height(); ++y) {
            for (int x = 0; x < items.Width(); ++x) {
                if (items(x, y) && !IsPlaceable(tileX + x, tileY + y)) return false;
            }
        }
        return true;
    }

    /// Whether it fits, in any of its quarter turns, with its cell (0, 0) on any placeable tile.
    template <class Cell>
    static bool CanPlace(Matrix<Cell> items) {
        constexpr int kQuarterTurns = 4;
        for (int turn = 0; turn < kQuarterTurns; ++turn, items = MatrixExtensions::Rotate(items)) {
            for (int y = Grid().Height() - 1; y >= 0; --y) {
                for (int x = 0; x < Grid().Width(); ++x) {
                    if (IsPlaceable(x, y) && CanPlace(items, x, y)) return true;
                }
            }
        }
        return false;
    }

    /// Queues `Process` for the tile; the queued routines run one after another.
    static void EnqueueItemPlacedTile(TTile* tile) { Self()._tasks.push_back(Self().Process(tile)); }

    const CVGridConfig* Config = nullptr;
    /// The parent of every tile; the fit scales and places it.
    Handle<SceneObject> GridTransform;
    /// The sliced background.
    Handle<Engine::SpriteRenderer> SpriteRenderer;
    /// World sizes before the fit: of one tile's sprite, and of the whole grid with padding and margins.
    Vec2 TileSize{1};
    Vec2 TotalSize{1};

protected:
    virtual void OnInitialize() {
        CreateGrid();
        GridLayout::FitToScreen(*Config, TotalSize, *GridTransform);
        this->StartRoutine(RunTasks());
    }
    /// Once for each tile, row by row, when it is bound and linked to the tiles before it.
    virtual void OnCreatingGrid(int /*x*/, int /*y*/, TTile& /*tile*/) {}
    virtual void OnAfterCreateGrid() { SpriteRenderer->size = TotalSize; }
    /// What is to be done after an item was placed on the tile.
    virtual Routine Process(Handle<TTile> /*tile*/) { co_return; }

    /// Gives back the tiles of an earlier build first.
    void CreateGrid() {
        for (const Handle<TTile>& tile : _grid) tile->AddToPool();
        _grid = Matrix<Handle<TTile>>(Width(), Height());
        TileSize = MeasureTile();
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) AddTile(x, y);
        }
        TotalSize = GridLayout::TotalSize(*Config, {Width(), Height()}, TileSize);
        OnAfterCreateGrid();
    }

private:
    static CVGridManager& Self() { return Singleton<TSelf>::Require(); }

    static bool IsPlaceable(int x, int y) {
        const TTile* tile = GetTile(x, y);
        return tile && tile->IsPlaceable();
    }

    TTile& CreateTile() { return *Handle<TTile>(TTile::GetFromPool(GridTransform.Get())); }

    Vec2 MeasureTile() {
        TTile& sample = CreateTile();
        const Vec2 size = sample.Size();
        sample.AddToPool();
        return size;
    }

    void AddTile(int x, int y) {
        TTile& tile = CreateTile();
        tile.Object().SetLocalPosition(
            GridLayout::TilePosition(*Config, {Width(), Height()}, TileSize, {x, y}));
        tile.Bind(x, y);
        _grid(x, y) = &tile;
        tile.SetColliderSize(TileSize + Config->Padding);
        Link(tile, x, y);
        OnCreatingGrid(x, y, tile);
    }

    void Link(TTile& tile, int x, int y) {
        // A reused tile still knows its neighbours of an earlier build.
        tile.Up = tile.Down = tile.Left = tile.Right = nullptr;
        if (x > 0) {
            tile.Left = _grid(x - 1, y);
            tile.Left->Right = &tile;
        }
        if (y > 0) {
            tile.Down = _grid(x, y - 1);
            tile.Down->Up = &tile;
        }
    }

    Routine RunTasks() {
        while (true) {
            if (!_tasks.empty()) co_await RunQueuedTasks();
            co_await NextFrame{};
        }
    }

    Routine RunQueuedTasks() {
        hasTask = true;
        co_await NextFrame{};
        while (!_tasks.empty()) {
            const Routine task = std::move(_tasks.front());
            _tasks.pop_front();
            co_await task;
        }
        co_await NextFrame{};
        hasTask = false;
    }

    bool hasTask = false;
    bool isInitialized = false;
    Matrix<Handle<TTile>> _grid;
    std::deque<Routine> _tasks;
};

}  // namespace Corvane
