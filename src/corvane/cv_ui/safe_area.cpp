#include "corvane/cv_ui/safe_area.h"

#include "engine/core/app_local.h"
#include "engine/host/screen.h"

namespace Corvane {
namespace {

using Engine::Screen;

struct ScreenWatch {
    std::vector<Handle<SafeArea>> safeAreas;
    Event<> onResolutionOrOrientationChanged;
    bool _screenChangeVarsInitialized = false;
    Engine::Orientation _lastOrientation = Engine::Orientation::LandscapeLeft;
    Vec2 _lastResolution{};
    Engine::Rect _lastSafeArea;
};

Engine::AppLocal<ScreenWatch> watch;

int ReadEdgeBits(const Engine::Reader& reader) {
    using enum SafeArea::Edges;
    constexpr auto kNames = Engine::EnumTable<SafeArea::Edges>({{"None", None},
                                                                {"Top", Top},
                                                                {"Bottom", Bottom},
                                                                {"Left", Left},
                                                                {"Right", Right},
                                                                {"Vertical", Vertical},
                                                                {"Horizontal", Horizontal},
                                                                {"All", All}});
    const auto text = reader.Text();
    for (const auto& [name, edges] : kNames) {
        if (name == text) return static_cast<int>(edges);
    }
    if (text) reader.FailUnknown("edge");
    return 0;
}

}  // namespace

void ReadPlain(const Engine::Reader& reader, SafeArea::Edges& edges) {
    const bool isList = reader.Node().kind == Engine::DataNode::Kind::List;
    int bits = 0;
    for (const Engine::Reader& name : isList ? reader.Elements() : std::vector{reader})
        bits |= ReadEdgeBits(name);
    edges = static_cast<SafeArea::Edges>(bits);
}

void SafeArea::Describe(Fields& fields) {
    fields.Required("canvas", canvas);
    fields.Optional("safeEdges", safeEdges);
}

void SafeArea::ApplySafeArea() {
    if (!_safeAreaTransform) return;
    const Engine::Rect area = Screen::Get().SafeArea();
    const Vec2 min = area.min / canvas->PixelSize();
    const Vec2 max = area.Max() / canvas->PixelSize();
    if (IsSafe(Edges::Left)) _safeAreaTransform->anchorMin.x = min.x;
    if (IsSafe(Edges::Bottom)) _safeAreaTransform->anchorMin.y = min.y;
    if (IsSafe(Edges::Right)) _safeAreaTransform->anchorMax.x = max.x;
    if (IsSafe(Edges::Top)) _safeAreaTransform->anchorMax.y = max.y;
}

const std::vector<Handle<SafeArea>>& SafeArea::SafeAreas() {
    return watch->safeAreas;
}

Event<>& SafeArea::OnResolutionOrOrientationChanged() {
    return watch->onResolutionOrOrientationChanged;
}

void SafeArea::OrientationChanged() {
    watch->_lastOrientation = Screen::Get().GetOrientation();
    ResolutionChanged();
}

void SafeArea::ResolutionChanged() {
    watch->_lastResolution = Screen::Get().Size();
    watch->onResolutionOrOrientationChanged.Raise();
}

void SafeArea::SafeAreaChanged() {
    watch->_lastSafeArea = Screen::Get().SafeArea();
    for (const auto& safeArea : watch->safeAreas) safeArea->ApplySafeArea();
}

void SafeArea::OnCreate() {
    watch->safeAreas.emplace_back(this);
    _safeAreaTransform = Object().Find<Engine::RectTransform>();
    if (!watch->_screenChangeVarsInitialized) {
        const Screen& screen = Screen::Get();
        watch->_lastOrientation = screen.GetOrientation();
        watch->_lastResolution = screen.Size();
        watch->_lastSafeArea = screen.SafeArea();
        watch->_screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void SafeArea::OnFrame() {
    if (watch->safeAreas.front().Get() != this) return;
    const Screen& screen = Screen::Get();
    if (screen.IsMobile() && screen.GetOrientation() != watch->_lastOrientation) OrientationChanged();
    if (screen.SafeArea() != watch->_lastSafeArea) SafeAreaChanged();
    if (Vec2(screen.Size()) != watch->_lastResolution) ResolutionChanged();
}

void SafeArea::OnDestroy() {
    std::erase(watch->safeAreas, Handle<SafeArea>(this));
}

bool SafeArea::IsSafe(Edges edge) const {
    return (static_cast<int>(safeEdges) & static_cast<int>(edge)) != 0;
}

}  // namespace Corvane
