#include "app/game_types.h"
#include "corvane/cv_effects/value_indicator.h"
#include "corvane/cv_hand/cv_hand.h"
#include "corvane/cv_ui/cv_button.h"
#include "corvane/cv_ui/cv_scroll_rect.h"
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
}

}  // namespace Dumbwaiter
