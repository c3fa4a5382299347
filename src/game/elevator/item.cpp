#include "game/elevator/item.h"

#include <algorithm>
#include <array>

#include "corvane/cv_effects/value_indicator.h"
#include "corvane/screen_management/screen_manager.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/elevator/grid/grid_manager.h"
#include "game/elevator/hero_manager.h"
#include "game/elevator/stock/stock_manager.h"
#include "game/game_manager.h"
#include "general/config_manager.h"

namespace Dumbwaiter::Game {
namespace {

/// Puts a panel on the picture's top (1) or bottom (-1) edge. It keeps its size on screen, so that it stays
/// legible however small the tray draws the piece.
void HangPanel(SceneObject& panel, const Engine::SpriteRenderer& picture, float edge) {
    const Engine::Rect bounds = picture.sprite->bounds;
    const Vec2 position =
        bounds.Center() + Vec2(0, edge * bounds.size.y * 0.5F) + Vec2(picture.Object().LocalPosition());
    panel.SetLocalPosition({position, panel.LocalPosition().z});
    panel.SetLocalScale(1 / panel.Parent()->WorldScale().y);
}

/// Boost texts that show at once stack upward, so that each reads on its own.
class BoostRows {
public:
    /// How far above the first row a text that shows for `seconds` from now goes, in world units.
    float Claim(float seconds) {
        constexpr float kRowHeight = 1.05F;
        const double now = Engine::Time::Unscaled();
        auto row = std::find_if(freeFrom.begin(), freeFrom.end(), [now](double time) { return time <= now; });
        if (row == freeFrom.end()) row = std::min_element(freeFrom.begin(), freeFrom.end());
        *row = now + seconds;
        return kRowHeight * static_cast<float>(row - freeFrom.begin());
    }

private:
    std::array<double, 3> freeFrom{};
};

/// Mirrors the object left to right when `side.x` is negative, and upside down when `side.y` is.
void Face(SceneObject& object, Vec2 side) {
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale({std::copysign(scale.x, side.x), std::copysign(scale.y, side.y), scale.z});
}

/// How far a hung panel's first child, a rectangle, reaches above the panel's origin, in world units.
float Reach(const SceneObject& panel) {
    const SceneObject& bubble = *panel.Children().front();
    const float top = bubble.Find<Engine::RectTransform>()->LocalRect().Max().y;
    return bubble.LocalPosition().y + bubble.LocalScale().y * top;
}

}  // namespace

Engine::ShaderProperty Item::ShineLocation() {
    return Engine::ShaderPropertyNamed("_ShineLocation");
}

Engine::ShaderProperty Item::ClipUvUp() {
    return Engine::ShaderPropertyNamed("_ClipUvUp");
}

void Item::Describe(Fields& fields) {
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Required("stickerSpriteRenderer", stickerSpriteRenderer);
    fields.Required("boxCollider", boxCollider);
    fields.Required("Button", Button);
    fields.Required("informationText", informationText);
    fields.Required("informationPanel", informationPanel);
    fields.Required("costText", costText);
    fields.Required("costPanel", costPanel);
    fields.Optional("baseDragOffset", baseDragOffset);
}

void Item::OnCreate() {
    Button->onClick.Subscribe(*this, [this] { ShowInformationPanel(!informationPanel->IsActiveSelf()); });
}

void Item::OnGetFromPool() {
    boxCollider->Object().SetActive(true);
    GameManager::Require().OnInGameCurrencyChanged.Subscribe(CurrentTake(), [this] { UpdateCostColor(); });
}

void Item::OnAddToPool() {
    if (owner) owner->RemoveItem(this);
    SetHitLayer("Item");
    for (Pin* pin : CoveringPins()) pin->AddToPool();
    _pins = {};

    _lockDrag = _lockMerge = isDragging = isBought = false;
    _dragTween.Kill();
    StopPulse();
    ShowInformationPanel(false);
    SetSortingLayer("Item");
}

void Item::OnAfterFrame() {
    if (costPanel->IsActiveSelf()) PositionCostPanel();
    if (informationPanel->IsActiveSelf()) PositionInformationPanel();
}

void Item::SetData(const ItemData& food) {
    data = &food;
    Object().SetName(std::string("Item ").append(food.Name()));
    informationText->SetText(food.Description());

    spriteRenderer->SetMaterialFloat(ShineLocation(), 0);
    spriteRenderer->sprite = food.Sprite;
    stickerSpriteRenderer->sprite = food.Sticker;
    SceneObject& sticker = stickerSpriteRenderer->Object();
    sticker.SetLocalPosition({food.StickerOffset, 0});
    sticker.SetLocalScale(food.StickerSize);
    sticker.SetActive(false);
    boxCollider->size = food.Sprite->bounds.size;

    _cost = food.Cost;
    CostSetup();
    PositionInformationPanel();
    if (_pins.IsEmpty()) CreatePins();
}

void Item::CreatePins() {
    const GridManager& grid = GridManager::Require();
    const Matrix<bool>& shape = data->Shape;
    const Vec2 middle = Vec2(shape.Width() - 1, shape.Height() - 1) * 0.5F;
    _pins = {shape.Width(), shape.Height()};
    _dragIndex = {0, -1};
    for (int column = 0; column < shape.Width(); ++column) {
        for (int row = 0; row < shape.Height(); ++row) {
            if (!shape(column, row)) continue;
            if (row > _dragIndex.y) _dragIndex = {column, row};
            Pin& pin = *Pin::GetFromPool(&Object());
            pin.SetOwner(this);
            const Vec2 cellsRightAndUp = (Vec2(column, row) - middle) * Vec2(1, -1);
            pin.Object().SetLocalPosition({cellsRightAndUp * grid.Pitch() / grid.ItemGridScale, 0});
            _pins(column, row) = &pin;
        }
    }
}

std::vector<Pin*> Item::CoveringPins() const {
    std::vector<Pin*> pins;
    for (const Handle<Pin>& pin : _pins) {
        if (pin) pins.push_back(pin.Get());
    }
    return pins;
}

SceneObject& Item::Anchor() const {
    return _pins(_dragIndex.x, _dragIndex.y)->Object();
}

void Item::SetOwner(IItemOwner* newOwner) {
    if (owner) owner->RemoveItem(this);
    owner = newOwner;
    if (owner) owner->AddItem(this);
}

bool Item::IsOnGrid() const {
    return Owner() == &GridManager::Require();
}

bool Item::IsInTray() const {
    return Owner() == &StockManager::Require();
}

void Item::PrintOwner() const {
    Engine::Log::Info("{}{}", Object().Name(), owner ? "'s Owner: " + owner->Name() : " has No Owner");
}

void Item::SetFree() {
    _cost = 0;
    CostSetup();
}

void Item::CostSetup() {
    costPanel->SetActive(!isBought);
    if (isBought) return;
    costText->SetText(_cost <= 0 ? "Free" : std::to_string(_cost));
    PositionCostPanel();
    UpdateCostColor();
}

void Item::UpdateCostColor() {
    costText->color =
        GameManager::Require().InGameCurrency() >= _cost ? Engine::kWhite : ConfigManager::Require().TextRed;
}

void Item::ShowInformationPanel(bool show) {
    informationPanel->SetActive(show);
    if (show) PositionInformationPanel();
}

void Item::HidePanels() {
    informationPanel->SetActive(false);
    costPanel->SetActive(false);
}

void Item::PositionCostPanel() {
    HangPanel(*costPanel, *spriteRenderer, -1);
}

void Item::PositionInformationPanel() {
    HangPanel(*informationPanel, *spriteRenderer, 1);
    // Above a piece near the top of the lift it would cover the cooks and their health, so it hangs below.
    const bool fitsAbove =
        informationPanel->Position().y + Reach(*informationPanel) <= GridManager::Require().TopPosition();
    if (!fitsAbove) HangPanel(*informationPanel, *spriteRenderer, -1);
    // It opens toward the middle of the screen; mirroring the text as well keeps that readable.
    const bool isOnTheRight = ScreenManager::Camera().WorldToViewport(informationPanel->Position()).x > 0.5F;
    const Vec2 side{isOnTheRight ? -1 : 1, fitsAbove ? 1 : -1};
    Face(*informationPanel, side);
    Face(informationText->Object(), side);
}

void Item::SetSortingLayer(std::string_view layer) {
    spriteRenderer->sortingLayer = stickerSpriteRenderer->sortingLayer = Engine::SortingLayer::Named(layer);
}

void Item::SetSortingOrder(int order) {
    spriteRenderer->sortingOrder = order;
    stickerSpriteRenderer->sortingOrder = order + 2;
}

void Item::SetHitLayer(std::string_view layer) {
    const auto named = Engine::Layer::Named(layer);
    boxCollider->Object().SetLayer(named);
    for (Pin* pin : CoveringPins()) pin->Collider->Object().SetLayer(named);
}

void Item::ScaleTo(float scale) {
    constexpr float kSeconds = 0.2F;
    _dragTween.Kill();
    _dragTween = Engine::Tweens::Scale(Object(), scale, kSeconds).SetEase(Ease::OutBack);
}

void Item::StartPulse() {
    constexpr float kSwell = 1.02F;
    constexpr float kSeconds = 0.8F;
    StopPulse();
    pulse = Engine::Tweens::Scale(spriteRenderer->Object(), kSwell, kSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(Engine::kEndlessLoops);
}

void Item::StopPulse() {
    pulse.Kill();
    spriteRenderer->Object().SetLocalScale(1);
}

void Item::AnnounceBoosts() const {
    constexpr Vec3 kAboveTheRow{0, 0.5F, 0};
    constexpr int kFontSize = 32;
    constexpr float kRise = 0.5F;
    constexpr float kRiseSeconds = 1;

    // It rises, then fades for as long again.
    static Engine::AppLocal<BoostRows> rows;
    const Vec3 row{0, rows->Claim(2 * kRiseSeconds), 0};

    SceneObject& heroRow = HeroManager::Require().Object();
    ValueIndicator& text = *ValueIndicator::GetFromPool(&heroRow);
    text.Set(data->Description(), heroRow.Position() + kAboveTheRow + row, kFontSize);
    // White words over the cooks' white coats.
    text.ShowPlate();
    text.MoveUpWithFade(kRise, kRiseSeconds);
}

}  // namespace Dumbwaiter::Game
