#pragma once

#include "support/test_app.h"

namespace Testing {

/// The whole game with its shipped assets, headless.
class GameApp : public TestApp {
public:
    /// Boots on an empty save without opening a scene: seed the save, then call `Start` or `Open`.
    explicit GameApp(Files replacedFiles = {}, std::uint64_t seed = 1);

    /// Marks both tutorials as done and puts the two starting heroes in the line-up.
    static void SkipTutorials();
    /// Opens a scene at once and lets it settle for a few frames.
    void Open(std::string_view scene);
};

}  // namespace Testing
