#pragma once

#include "corvane/cv_session_rewards/cv_session_reward_so.h"
#include "corvane/cv_ui/cv_button.h"
#include "engine/ui/image.h"

namespace Corvane {

/// Shows one reward, and gains it when clicked.
class CVSessionRewardCard : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SetReward(const CVSessionRewardSO& reward);
    /// Does nothing while it shows no reward or `CanSelect` refuses.
    virtual void Select();
    virtual bool CanSelect() const { return true; }

    Event<> OnSelected;
    const CVSessionRewardSO* Reward = nullptr;

protected:
    void OnCreate() override;
    /// After the gain and before `OnSelected`.
    virtual void OnSelect() {}

private:
    Handle<Engine::Image> icon;
    Handle<Engine::Label> title;
    Handle<Engine::Label> details;
    Handle<CVButton> button;
};

}  // namespace Corvane
