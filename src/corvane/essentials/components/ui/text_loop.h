#pragma once

#include <string>
#include <vector>

#include "corvane/prelude.h"
#include "engine/ui/label.h"

namespace Corvane {

/// Cycles a label through a list of texts on game time. Without texts it does nothing.
class TextLoop final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void ShowText();

    Handle<Engine::Label> textLabel;
    /// Seconds for each text.
    float duration = 1;
    std::string prefix;
    std::string postfix;
    std::vector<std::string> texts;

    std::size_t _index = 0;
    float _elapsedTime = 0;
};

}  // namespace Corvane
