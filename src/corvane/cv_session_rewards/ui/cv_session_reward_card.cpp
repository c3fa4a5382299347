/*
 * Copies a reward's picture and texts into the card's widgets, and turns a click into a gain
 * through the reward manager. The texts are built once in `SetReward`, so a value that changes
 * later needs another call to show.
 */
#include "corvane/cv_session_rewards/ui/cv_session_reward_card.h"

#include "corvane/cv_session_rewards/cv_session_reward_manager.h"
#include "engine/audio/sound_manager.h"
#include "engine/services/haptics.h"

namespace Corvane {
namespace {

constexpr float kPulseAmplitude = 0.45F;
constexpr float kPulseFrequency = 0.25F;

}  // namespace

void CVSessionRewardCard::Describe(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("details", details);
    fields.Required("button", button);
}

void CVSessionRewardCard::SetReward(const CVSessionRewardSO& reward) {
    // Only the pointer is kept, so the reward must outlive its use here.
    Reward = &reward;
    icon->sprite = reward.Image;
    title->SetText(reward.DisplayName);
    details->SetText(reward.Details());
}

void CVSessionRewardCard::Select() {
    if (!Reward || !CanSelect()) return;
    // The gain comes first, so `OnSelect` and the `OnSelected` listeners find it already recorded.
    CVSessionRewardManager::Require().GainSessionReward(*Reward);
    Engine::Haptics::Get().PlayEmphasis(kPulseAmplitude, kPulseFrequency);
    Engine::SoundManager::Get().Play(Reward->SelectSFX,
                                     {.track = Engine::Track::Interface, .volume = Reward->SelectSFXVolume});
    OnSelect();
    OnSelected.Raise();
}

void CVSessionRewardCard::OnCreate() {
    // Calling the virtual `Select` lets a subclass's override handle the click.
    button->onClick.Subscribe(*this, [this] { Select(); });
}

}  // namespace Corvane
