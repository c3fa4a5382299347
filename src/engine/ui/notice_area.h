#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace Engine {

/// Marks its object's rectangle as free space, where the machine's own one-line messages may show without
/// covering anything that the game draws, as a browser's page shows that the progress is not kept. Of the
/// areas that are active and enabled, the one enabled last is used, so a screen shown over another brings
/// its own.
class NoticeArea final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The area in use, in window pixels from the bottom left, as last laid out; none without one.
    static std::optional<Rect> InWindow();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
