#pragma once

#include <functional>
#include <vector>

#include "corvane/cv_session_rewards/ui/cv_session_reward_card.h"
#include "corvane/essentials/base/singleton.h"

namespace Corvane {

/// The base of a panel `T` of reward cards, of which the player picks one. It starts hidden.
template <class T>
class CVSessionRewardCardOffersBase : public Singleton<T> {
public:
    void Describe(Fields& fields) override {
        fields.Required("canvasGroup", canvasGroup);
        fields.Optional("cards", cards);
    }

    /// Shows a card for each reward that is not null, until one is picked or the panel is destroyed.
    Routine OfferReward(std::vector<const CVSessionRewardSO*> rewards,
                        std::function<void(CVSessionRewardCard&)> onSetCard = {}) {
        rewards.resize(cards.size());
        for (std::size_t i = 0; i < cards.size(); ++i) {
            cards[i]->Object().SetActive(rewards[i] != nullptr);
            if (!rewards[i]) continue;
            cards[i]->SetReward(*rewards[i]);
            if (onSetCard) onSetCard(*cards[i]);
        }
        Show(true);
        _offerSelected = false;

        const Handle<Component> self = this;
        while (self && !_offerSelected) co_await NextFrame{};
        if (self) Show(false);
    }

    void Show(bool show) {
        OffersShown = show;
        canvasGroup->alpha = show ? 1 : 0;
        canvasGroup->interactable = show;
        canvasGroup->blocksRaycasts = show;
    }

    bool OffersShown = false;

protected:
    void OnAwake() override {
        for (const auto& card : cards) card->OnSelected.Subscribe(*this, [this] { _offerSelected = true; });
        Show(false);
    }

private:
    Handle<Engine::CanvasGroup> canvasGroup;
    std::vector<Handle<CVSessionRewardCard>> cards;
    bool _offerSelected = false;
};

class CVSessionRewardCardOffers final : public CVSessionRewardCardOffersBase<CVSessionRewardCardOffers> {};

}  // namespace Corvane
