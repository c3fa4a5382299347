#include "engine/services/imgui_backend.h"

#include <algorithm>
#include <array>

#include <imgui.h>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/batcher.h"
#include "engine/render/painter.h"
#include "engine/render/render_system.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

constexpr float kWidth = 540;
constexpr float kFontSize = 28;
constexpr float kFontOversampling = 2;
/// With the font's height this makes every control 60 units, a fingertip, high.
const ImVec2 kFramePadding{12, 16};
constexpr float kShortestFrame = 1e-4F;
const ImVec2 kNowhere{-FLT_MAX, -FLT_MAX};

float UnitsPerPixel() {
    return kWidth / static_cast<float>(Screen::Get().Width());
}

Vec2 ScreenToUnits(Vec2 screen) {
    return Vec2(screen.x, static_cast<float>(Screen::Get().Height()) - screen.y) * UnitsPerPixel();
}

void AddFont(ImGuiIO& io) {
    ImFontConfig config;
    config.SizePixels = kFontSize * kFontOversampling;
    config.OversampleH = 1;
    io.FontGlobalScale = 1 / kFontOversampling;
    if (const Font* font = Font::Default()) {
        const auto file = font->FileContents();
        config.FontDataOwnedByAtlas = false;
        io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(file.data()), static_cast<int>(file.size()),
                                       config.SizePixels, &config);
    } else {
        io.Fonts->AddFontDefault(&config);
    }
    io.Fonts->Build();
}

void SetStyle(ImGuiStyle& style) {
    style.FramePadding = kFramePadding;
    style.WindowPadding = {16, 16};
    style.ItemSpacing = {8, 10};
    style.ItemInnerSpacing = {12, 4};
    style.FrameRounding = 10;
    style.ScrollbarSize = 40;
    style.WindowBorderSize = 0;
}

Bitmap FontBitmap() {
    unsigned char* coverage = nullptr;
    Vec2i size{};
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Bitmap bitmap(size);
    std::transform(coverage, coverage + bitmap.pixels.size(), bitmap.pixels.begin(), [](unsigned char c) {
        return Pixel{c, c, c, c};
    });
    return bitmap;
}

void DrawCommand(Painter& painter, const Brush& brush, const Affine& toWorld, const ImDrawList& list,
                 const ImDrawCmd& command) {
    const ImVec4& clip = command.ClipRect;
    painter.PushClip(toWorld.Bounds({{clip.x, clip.y}, {clip.z - clip.x, clip.w - clip.y}}));
    std::array<Vertex, 3> triangle;
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        const ImDrawVert& vertex = list.VtxBuffer.Data[list.IdxBuffer.Data[command.IdxOffset + i]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        triangle[i % 3] = {toWorld.Point({vertex.pos.x, vertex.pos.y}),
                           {vertex.uv.x, vertex.uv.y},
                           ToTint({color.x, color.y, color.z, color.w})};
        if (i % 3 == 2) painter.DrawPolygon(brush, triangle);
    }
    painter.PopClip();
}

}  // namespace

ImGuiBackend::ImGuiBackend() : context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.KeyMap[ImGuiKey_Backspace] = static_cast<int>(Key::Backspace);
    io.KeyMap[ImGuiKey_Delete] = static_cast<int>(Key::Delete);
    io.KeyMap[ImGuiKey_Enter] = static_cast<int>(Key::Enter);
    io.KeyMap[ImGuiKey_LeftArrow] = static_cast<int>(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = static_cast<int>(Key::Right);
    AddFont(io);
    SetStyle(ImGui::GetStyle());
    RenderSystem::Get().onDrawOverlay.Subscribe(*this, [this](Painter& painter) { Draw(painter); });
    RenderSystem::Get().onContextLost.Subscribe(*this, [this] { fontTexture.reset(); });
}

ImGuiBackend::~ImGuiBackend() {
    ImGui::DestroyContext(context);
}

void ImGuiBackend::BeginFrame() {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {kWidth, ScreenToUnits({0, 0}).y};
    io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
    // ImGui looks at buttons once a frame, so it would miss a press and a release that came together.
    for (bool changed = false; !changed && !events.empty(); events.pop_front()) {
        changed = std::visit([this](const auto& event) { return Feed(event); }, events.front());
    }
    ImGui::NewFrame();
}

void ImGuiBackend::EndFrame() {
    ImGui::Render();
}

Rect ImGuiBackend::SafeArea() const {
    const Rect safe = Screen::Get().SafeArea();
    return {ScreenToUnits({safe.min.x, safe.Max().y}), safe.size * UnitsPerPixel()};
}

bool ImGuiBackend::Feed(const PointerInput& input) {
    using enum PointerInput::Action;
    if (input.action == Down && !pressingPointer) pressingPointer = input.pointer;
    if (input.pointer != pressingPointer.value_or(kMousePointer)) return false;
    if (input.action == Up || input.action == Cancel) pressingPointer.reset();

    ImGuiIO& io = ImGui::GetIO();
    const Vec2 position = ScreenToUnits(input.position - Vec2(Screen::Get().Origin()));
    io.MousePos = input.action == Cancel ? kNowhere : ImVec2(position.x, position.y);
    io.MouseDown[ImGuiMouseButton_Left] = pressingPointer.has_value();
    return input.action != Move;
}

bool ImGuiBackend::Feed(const KeyInput& input) {
    ImGui::GetIO().KeysDown[static_cast<int>(input.key)] = input.isDown;
    return true;
}

bool ImGuiBackend::Feed(const CharacterInput& input) {
    ImGui::GetIO().AddInputCharacter(static_cast<unsigned char>(input.character));
    return false;
}

bool ImGuiBackend::Feed(const FocusLost& /*input*/) {
    ImGui::GetIO().ClearInputKeys();
    return Feed(PointerInput{PointerInput::Action::Cancel, pressingPointer.value_or(kMousePointer)});
}

void ImGuiBackend::Draw(Painter& painter) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    if (!fontTexture) fontTexture = std::make_unique<Texture>(FontBitmap());

    const Rect view = painter.VisibleArea();
    const float unit = view.size.x / kWidth;
    const Affine toWorld{{unit, 0}, {0, -unit}, {view.min.x, view.Max().y}};
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            DrawCommand(painter, {{fontTexture.get()}}, toWorld, *list, command);
        }
    }
}

}  // namespace Engine
