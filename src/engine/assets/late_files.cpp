#include "engine/assets/late_files.h"

#include "engine/assets/asset_files.h"
#include "engine/core/log.h"

namespace Engine {

LateFiles::LateFiles() : isAllIn(AssetFiles::AreAllIn()) {}

void LateFiles::Need(std::string_view what) {
    if (isWaiting) return;
    Log::Info("The game waits for {}, which is not in yet", what);
    isWaiting = true;
    AssetFiles::ShowWaiting(true);
}

bool LateFiles::IsWaiting() {
    if (isAllIn) return false;
    if (!AssetFiles::AreAllIn()) return isWaiting;
    isAllIn = true;
    onAllIn.Raise();
    if (isWaiting) {
        Log::Info("Every file is in; the game goes on");
        AssetFiles::ShowWaiting(false);
    }
    isWaiting = false;
    return false;
}

}  // namespace Engine
