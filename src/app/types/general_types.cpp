#include "app/game_types.h"
#include "general/config_manager.h"
#include "general/mobile_filter/unsharp_sharpen_feature.h"
#include "general/settings/settings_controller.h"
#include "general/top_bar/top_bar_controller.h"

namespace Dumbwaiter {

void AddGeneralTypes(Engine::TypeRegistry& types) {
    types.Add<ConfigManager, TopBarController, Currency, SettingsController, SettingToggle>();
    types.Add<UnsharpSharpenFeature>();
}

}  // namespace Dumbwaiter
