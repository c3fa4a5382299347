#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

/// Waits for the game's files that come after the launch (`AssetFiles`): whatever needs one of them before it
/// is in holds the game, from the end of that frame until every file is in. Meanwhile `App` runs no frames
/// and the page shows its loading bar, so that nothing is drawn without its picture or played without its
/// sound. On the desktop every file is in from the start, and nothing ever waits.
class LateFiles : public Service<LateFiles> {
public:
    LateFiles();

    /// Something of this frame needs the file `what`, which is not in yet.
    void Need(std::string_view what);
    /// Whether `App` runs no frame now. Once every file is in, raises `onAllIn` first, and play goes on.
    bool IsWaiting();
    /// Raised once, at the start of the first frame in which every file is in; never when all were in at the
    /// launch.
    Event<> onAllIn;

private:
    bool isAllIn = false;
    bool isWaiting = false;
};

}  // namespace Engine
