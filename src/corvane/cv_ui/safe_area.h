#pragma once

#include <vector>

#include "corvane/prelude.h"
#include "engine/ui/canvas.h"

namespace Corvane {

/// Anchors the rectangle of its object, which should fill `canvas`, to the screen's safe area.
///
///     SafeArea: {canvas: Interface, safeEdges: [Top, Horizontal]}
class SafeArea final : public Component {
public:
    enum class Edges {
        None = 0,
        Top = 1,
        Bottom = 2,
        Left = 4,
        Right = 8,
        Vertical = 3,
        Horizontal = 12,
        All = 15
    };

    void Describe(Fields& fields) override;

    /// Edges that are not among `safeEdges` keep their anchors.
    void ApplySafeArea();

    /// The live ones, oldest first. The first watches the screen for all.
    static const std::vector<Handle<SafeArea>>& SafeAreas();
    static Event<>& OnResolutionOrOrientationChanged();

    /// Each records the screen's new state and reacts to it.
    static void OrientationChanged();
    static void ResolutionChanged();
    static void SafeAreaChanged();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool IsSafe(Edges edge) const;

    Handle<Engine::Canvas> canvas;
    Edges safeEdges = Edges::All;
    Handle<Engine::RectTransform> _safeAreaTransform;
};

/// One name, or a list of names.
void ReadPlain(const Engine::Reader& reader, SafeArea::Edges& edges);

}  // namespace Corvane
