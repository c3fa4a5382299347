#include "app/game_types.h"
#include "corvane/cv_branch/cv_difficulty_branch.h"
#include "corvane/cv_branch/cv_experience_branch.h"
#include "corvane/cv_branch/cv_upgrade_branch.h"
#include "corvane/cv_effects/value_indicator.h"
#include "corvane/cv_hand/cv_hand.h"
#include "corvane/cv_helper/auto_start_stop_particle_system.h"
#include "corvane/cv_helper/sprite_non_pivot_position.h"
#include "corvane/cv_joystick/joystick_manager.h"
#include "corvane/cv_session_rewards/cv_session_reward_manager.h"
#include "corvane/cv_session_rewards/ui/cv_session_reward_card_offers.h"
#include "corvane/cv_sprite_animator/sprite_animator_animation_selector.h"
#include "corvane/cv_touch_manager/cv_touch_manager.h"
#include "corvane/cv_ui/cv_button.h"
#include "corvane/cv_ui/cv_popup.h"
#include "corvane/cv_ui/cv_scroll_rect.h"
#include "corvane/cv_ui/safe_area.h"
#include "corvane/essentials/animation_behaviours/destroy_on_exit.h"
#include "corvane/essentials/components/behaviour_events.h"
#include "corvane/essentials/components/destroy_after_seconds.h"
#include "corvane/essentials/components/fit_camera_to_desired_resolution.h"
#include "corvane/essentials/components/particle_system_group.h"
#include "corvane/essentials/components/ui/cv_ui_click_blocker_finder.h"
#include "corvane/essentials/components/ui/locate_between.h"
#include "corvane/essentials/components/ui/text_loop.h"
#include "corvane/essentials/components/ui/ui_transform.h"
#include "corvane/essentials/components/value_by_screen_ratio.h"
#include "corvane/grid_system/cv_grid_config.h"
#include "corvane/object_pooler/add_to_pool_after_seconds.h"
#include "corvane/object_pooler/add_to_pool_on_exit.h"
#include "corvane/object_pooler/object_pooler.h"
#include "corvane/screen_management/components/fit_scale_to_screen.h"
#include "corvane/screen_management/components/fit_size_to_screen.h"
#include "corvane/screen_management/components/fit_sprite_size_to_screen.h"
#include "corvane/screen_management/components/position_by_screen.h"
#include "corvane/screen_management/components/scale_aspect_ratio_fitter.h"
#include "corvane/screen_management/screen_manager.h"

namespace Dumbwaiter {

void AddCorvaneTypes(Engine::TypeRegistry& types) {
    using namespace Corvane;
    types.Add<ObjectPooler, ObjectPoolsSO, AddToPoolAfterSeconds, AddToPoolOnExit>();
    types.Add<ScreenManager, FitScaleToScreen, FitSizeToScreen, FitSpriteSizeToScreen, PositionByScreen,
              ScaleAspectRatioFitter>();
    types.Add<CVButton, CVScrollRect, CVGridConfig, CVHand, ValueIndicator>();
    types.Add<DestroyAfterSeconds, DestroyOnExit, BehaviourEvents, FitCameraToDesiredResolution,
              ParticleSystemGroup, ValueByScreenRatio>();
    types.Add<CVPopup, SafeArea, CVUIClickBlockerFinder, LocateBetween, TextLoop, UITransform>();
    types.Add<CVSessionRewardSO, CVSessionRewardManager, CVSessionRewardCard, CVSessionRewardCardOffers>();
    types.Add<CVUpgradeBranch, CVExperienceBranch, CVDifficultyBranch>();
    types.Add<CVTouchManager, Joystick, JoystickManager>();
    types.Add<SpriteAnimator, SpriteAnimatorAnimationSelector, AutoStartStopParticleSystem,
              SpriteNonPivotPosition>();
}

}  // namespace Dumbwaiter
