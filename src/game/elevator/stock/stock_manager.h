#pragma once

#include <span>

#include "corvane/cv_ui/cv_button.h"
#include "corvane/essentials/base/singleton.h"
#include "corvane/screen_management/components/position_by_screen.h"
#include "data/foods/item_possibilities.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/action_target.h"
#include "game/elevator/item_owner.h"

namespace Dumbwaiter::Game {

/// The shop tray that slides up with three offers before every floor. Its object is active exactly while it
/// is open or sliding.
class StockManager final : public Singleton<StockManager>, public IItemOwner, public Engine::ActionTarget {
public:
    void Describe(Fields& fields) override;
    /// "SetWidth".
    Engine::Action FindAction(std::string_view name) override;

    /// Later calls do nothing.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    /// Rolls anew when it is another table.
    void UpdateItemPossibilities(const ItemPossibilities& itemPossibilities);

    /// Slides in with a free roll.
    void Show() { Show(true); }
    /// Slides out, then clears itself, refunding what was bought.
    void Hide() { Show(false); }
    /// In world units.
    void SetWidth(float width);

    /// A paid roll raises the price of the next.
    void ReRollStock(bool isFree);
    /// Offers exactly these foods of the table.
    void ReRollStock(std::span<const int> itemIndexes);
    void SetItemsFree();
    void AlignStock();

    /// From left to right.
    const ItemList& Stock() const { return stock; }
    const std::string& Name() const override { return Object().Name(); }
    /// Makes an offer of the food, which counts as discovering it. Null does nothing.
    void AddItem(const ItemData* data);
    void AddItem(Item* item) override;
    void RemoveItem(Item* item) override;

    Event<> OnStockChanged;

    /// Hangs from its top right corner, below the offers.
    Handle<Engine::Canvas> StockCanvas;
    Handle<CVButton> ReRollButton;
    Handle<CVButton> BattleButton;
    /// The parent of the pieces.
    Handle<SceneObject> Container;
    /// The drop area, on a child.
    Handle<Engine::BoxCollider> BoxCollider;
    /// Its size drives the layout.
    Handle<Engine::SpriteRenderer> ContainerBackground;
    int ReRollCost = 0;
    int ReRollCostIncrement = 5;
    int ReRollCostMax = 35;
    Handle<SceneObject> ReRollCostContainer;
    Handle<Engine::Label> ReRollCostText;
    /// Says that the reroll costs nothing; it shows where the price would.
    Handle<SceneObject> ReRollFreeText;

private:
    /// Grows the background below its designed height by the bottom of the safe area, and raises everything
    /// on it by as much, so that the buttons stay clear of a phone's home indicator.
    void FitToSafeArea();
    void FitPartsToBackground();
    float BottomMargin() const { return margin.w + lift; }
    void Show(bool show);
    float SlideTargetY(bool show) const;
    void TryReRoll();
    void CheckReRollButton();
    /// Red, as a food's price, while the purse cannot pay the reroll.
    void UpdateReRollCostColor();
    std::vector<const ItemData*> DrawOffers() const;
    void ClearStock();

    Handle<PositionByScreen> positionByScreen;
    /// Around the offers: left, top, right, bottom.
    Vec4 margin{0.1F};
    /// The most room between offers, for each offer.
    float maxPadding = 0.5F;
    /// The background's height as the scene gives it, and what the safe area adds below it.
    float designedHeight = 0;
    float lift = 0;

    const ItemPossibilities* _itemPossibilities = nullptr;
    ItemList stock;
    Tween slide;
    bool isOpen = false;
    bool isInitialized = false;
};

}  // namespace Dumbwaiter::Game
