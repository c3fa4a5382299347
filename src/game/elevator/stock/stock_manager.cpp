#include "game/elevator/stock/stock_manager.h"

#include "corvane/essentials/extensions/transform_extensions.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/core/saturate.h"
#include "engine/host/screen.h"
#include "engine/tween/tweens.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/item.h"
#include "game/entity_system/heroes/hero.h"
#include "game/game_manager.h"
#include "game/ui/ui_manager.h"
#include "general/config_manager.h"
#include "general/save_handler.h"

namespace Dumbwaiter::Game {
namespace {

bool BoostsAnAbsentHero(const ItemData& food) {
    return std::any_of(food.Values.begin(), food.Values.end(), [](const auto& boost) {
        const std::string_view key = boost.first;
        const std::size_t separator = key.find('_');
        const auto isNamed = [&](const Handle<Hero>& hero) {
            return hero->Config().SaveKey == key.substr(0, separator);
        };
        return separator != std::string_view::npos &&
               std::none_of(Hero::Query().begin(), Hero::Query().end(), isNamed);
    });
}

bool IsUnfit(const ItemData* food) {
    const GameManager& game = GameManager::Require();
    if (!food || BoostsAnAbsentHero(*food)) return true;
    return game.CurrentWaveIndex() >= 1 && food->Cost > game.CollectedInGameCurrencyThisRun();
}

/// How far the bottom of the safe area lies above the screen's edge, in world units at the present zoom.
float BottomInset() {
    const Engine::Screen& screen = Engine::Screen::Get();
    if (screen.Height() <= 0) return 0;
    return screen.SafeArea().min.y * ScreenManager::WorldHeight() / static_cast<float>(screen.Height());
}

void Refund(const Item& piece) {
    GameManager::Require().GainInGameCurrency(piece.Data().ReRollPayback);
    UI::UIManager& interface = UI::UIManager::Require();
    const Currency& counter = *interface.TopBarController->currencies.At(kInGameCurrencyKey);
    interface.ObjectEffect(counter.Icon, interface.DisplayCanvas->Object(), counter.Object());
}

}  // namespace

void StockManager::Describe(Fields& fields) {
    fields.Required("StockCanvas", StockCanvas);
    fields.Required("ReRollButton", ReRollButton);
    fields.Required("BattleButton", BattleButton);
    fields.Required("Container", Container);
    fields.Required("BoxCollider", BoxCollider);
    fields.Required("ContainerBackground", ContainerBackground);
    fields.Required("positionByScreen", positionByScreen);
    fields.Optional("margin", margin);
    fields.Optional("maxPadding", maxPadding);
    fields.Optional("ReRollCost", ReRollCost);
    fields.Optional("ReRollCostIncrement", ReRollCostIncrement);
    fields.Optional("ReRollCostMax", ReRollCostMax);
    fields.Required("ReRollCostContainer", ReRollCostContainer);
    fields.Required("ReRollCostText", ReRollCostText);
    fields.Optional("ReRollFreeText", ReRollFreeText);
}

Engine::Action StockManager::FindAction(std::string_view name) {
    if (name != "SetWidth") return {};
    return [this](float width) { SetWidth(width); };
}

void StockManager::Initialize() {
    if (std::exchange(isInitialized, true)) return;

    designedHeight = ContainerBackground->size.y;
    FitToSafeArea();
    const float heightInPixels =
        std::nearbyint(ContainerBackground->size.y * Engine::kInterfaceUnitsPerWorldUnit);
    positionByScreen->PixelOffset = {0, -static_cast<int>(heightInPixels)};
    positionByScreen->PositionObject();
    FitPartsToBackground();

    ReRollButton->onClick.Subscribe(*this, [this] { TryReRoll(); });
    BattleButton->onClick.Subscribe(*this, [this] { Hide(); });
    GameManager::Require().OnInGameCurrencyChanged.Subscribe(*this, [this] { UpdateReRollCostColor(); });
    // `positionByScreen` joined a frame earlier, so it has just put the tray below the screen.
    ScreenManager::Require().OnScreenWorldSizeChange.Subscribe(
        *this, [this](float /*width*/, float /*height*/) {
            if (!isOpen) return;
            FitToSafeArea();
            AlignStock();
            TransformExtensions::SetY(Object(), SlideTargetY(true));
        });
}

void StockManager::FitToSafeArea() {
    lift = BottomInset();
    ContainerBackground->size.y = designedHeight + lift;
    FitPartsToBackground();
}

void StockManager::SetWidth(float width) {
    ContainerBackground->size.x = width;
    FitPartsToBackground();
    AlignStock();
}

void StockManager::FitPartsToBackground() {
    const Vec2 size = ContainerBackground->size;
    BoxCollider->size = size;
    StockCanvas->Object().SetLocalPosition({size.x * 0.5F, BottomMargin() - size.y * 0.5F - margin.y, 0});
    StockCanvas->Rectangle().sizeDelta.x = size.x * Engine::kInterfaceUnitsPerWorldUnit;
}

void StockManager::UpdateItemPossibilities(const ItemPossibilities& itemPossibilities) {
    if (std::exchange(_itemPossibilities, &itemPossibilities) != &itemPossibilities) ReRollStock(true);
}

float StockManager::SlideTargetY(bool show) const {
    const float bottomEdge =
        ScreenManager::Camera().Object().Position().y - ScreenManager::WorldHeight() * 0.5F;
    return bottomEdge + (show ? 0.5F : -0.5F) * ContainerBackground->size.y * Container->LocalScale().y;
}

void StockManager::Show(bool show) {
    constexpr float kSlideSeconds = 0.5F;

    isOpen = show;
    Object().SetActive(true);
    // The shop's view is the one whose safe area counts.
    if (show) FitToSafeArea();
    // A slide-out that ended after this would close the shop again.
    slide.Kill();
    slide = Engine::Tweens::MoveY(Object(), SlideTargetY(show), kSlideSeconds).SetEase(Ease::OutCubic);
    if (show) {
        ReRollStock(true);
    } else {
        slide.OnComplete([this] {
            ClearStock();
            Object().SetActive(false);
        });
    }
    CheckReRollButton();
    for (const Handle<Item>& piece : GridManager::Require().Items()) piece->ShowInformationPanel(false);
}

void StockManager::TryReRoll() {
    if (!GameManager::Require().TrySpendInGameCurrency(ReRollCost, false)) return;
    ReRollStock(false);
    CheckReRollButton();
}

void StockManager::CheckReRollButton() {
    const GameManager& game = GameManager::Require();
    ReRollButton->SetInteractable(game.InGameCurrency() >= ReRollCost && game.CurrentWaveIndex() != 0);
    ReRollCostContainer->SetActive(ReRollCost > 0);
    if (ReRollFreeText) ReRollFreeText->SetActive(ReRollCost == 0 && game.CurrentWaveIndex() != 0);
    UpdateReRollCostColor();
}

void StockManager::UpdateReRollCostColor() {
    const bool canPay = GameManager::Require().InGameCurrency() >= ReRollCost;
    ReRollCostText->color = canPay ? Engine::kWhite : ConfigManager::Require().TextRed;
}

void StockManager::ReRollStock(bool isFree) {
    if (!isFree) ReRollCost = std::min(Engine::SaturatingAdd(ReRollCost, ReRollCostIncrement), ReRollCostMax);
    ClearStock();
    for (const ItemData* food : DrawOffers()) AddItem(food);
    AlignStock();
    ReRollCostText->SetText(std::to_string(ReRollCost));
}

void StockManager::ReRollStock(std::span<const int> itemIndexes) {
    ClearStock();
    for (const int index : itemIndexes) AddItem((*_itemPossibilities)[index]);
    AlignStock();
}

std::vector<const ItemData*> StockManager::DrawOffers() const {
    constexpr int kOfferCount = 3;
    constexpr int kMaxAttempts = 10'000;
    for (int attempt = 1;; ++attempt) {
        auto draw = _itemPossibilities->PickItem(kOfferCount);
        const bool areAllAlike = std::count(draw.begin(), draw.end(), draw.front()) == kOfferCount;
        if (attempt == kMaxAttempts || (!areAllAlike && std::none_of(draw.begin(), draw.end(), IsUnfit)))
            return draw;
    }
}

void StockManager::SetItemsFree() {
    for (const Handle<Item>& piece : stock) piece->SetFree();
}

void StockManager::AddItem(const ItemData* data) {
    if (!data) return;
    Item& piece = *Item::GetFromPool(Container.Get());
    piece.SetData(*data);
    piece.SetOwner(this);
    SaveHandler::SetFoodUnlocked(*data);
}

void StockManager::AddItem(Item* item) {
    if (!item) return;
    stock.emplace_back(item);
    OnStockChanged.Raise();
}

void StockManager::RemoveItem(Item* item) {
    RemoveFirst(stock, item);
    OnStockChanged.Raise();
}

void StockManager::ClearStock() {
    // A copy: each piece leaves the list as it is given back.
    const ItemList lastFirst(stock.rbegin(), stock.rend());
    for (const Handle<Item>& piece : lastFirst) {
        if (piece->IsBought()) Refund(*piece);
        piece->AddToPool();
    }
}

void StockManager::AlignStock() {
    constexpr float kHeadroom = 1.5F;
    if (stock.empty()) return;

    const Vec2 size = ContainerBackground->size;
    const Vec2 room = size - Vec2(margin.x + margin.z, margin.y + BottomMargin());
    float tallest = 0;
    float widths = 0;
    for (const Handle<Item>& piece : stock) {
        tallest = std::max(tallest, piece->Height());
        widths += piece->Width();
    }
    const float scale =
        std::min({GridManager::Require().ItemTargetScale(), room.y / (tallest * kHeadroom), room.x / widths});
    const auto count = static_cast<float>(stock.size());
    const float spread = std::min(room.x - widths * scale, maxPadding * count);
    const float gap = count >= 2 ? spread / (count - 1) : 0;

    const float y = BottomMargin() + (room.y - size.y) * 0.5F;
    float x = -(widths * scale + spread) * 0.5F;
    for (int i = 0; i < std::ssize(stock); ++i) {
        Item& piece = *stock[i];
        const float width = piece.Width() * scale;
        // A dragged piece is not under the container; its place is kept for it.
        if (!piece.IsDragging()) {
            piece.Object().SetSiblingIndex(i);
            piece.Object().SetLocalScale(scale);
            piece.Object().SetLocalPosition({x + width * (1 - piece.PivotX()), y, -1});
            piece.SetSortingOrder(2 * i);
        }
        x += gap + width;
    }
}

}  // namespace Dumbwaiter::Game
