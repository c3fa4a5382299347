#include "engine/services/debug_panel.h"

#include <algorithm>

#include <fmt/core.h>
#include <imgui.h>

#include "engine/core/saturate.h"

namespace Engine {
namespace {

constexpr float kButtonWidth = 76;
const ImVec4 kHeadingColor{1, 0.78F, 0.25F, 1};

/// Without a keyboard, these buttons are the way to change a number.
void StepButton(const DebugOption::Integer& integer, int step) {
    if (!ImGui::Button(fmt::format("{:+}", step).c_str(), {kButtonWidth, 0})) return;
    integer.set(SaturatingAdd(integer.get(), step));
}

void Show(const std::string& label, const DebugOption::Integer& integer) {
    ImGui::TextUnformatted(label.c_str());
    for (const int step : {-100, -1}) {
        StepButton(integer, step);
        ImGui::SameLine();
    }
    int value = integer.get();
    ImGui::SetNextItemWidth(-2 * (kButtonWidth + ImGui::GetStyle().ItemSpacing.x));
    if (ImGui::InputInt("##value", &value, 0, 0, ImGuiInputTextFlags_AutoSelectAll)) integer.set(value);
    for (const int step : {1, 100}) {
        ImGui::SameLine();
        StepButton(integer, step);
    }
}

void Show(const std::string& label, const DebugOption::Flag& flag) {
    bool value = flag.get();
    if (ImGui::Checkbox(label.c_str(), &value)) flag.set(value);
}

void ShowOptions(const std::vector<DebugOption>& options) {
    std::string_view category;
    for (const DebugOption& option : options) {
        if (option.category != category) {
            category = option.category;
            ImGui::Separator();
            ImGui::TextColored(kHeadingColor, "%s", option.category.c_str());
        }
        ImGui::PushID(&option);
        std::visit([&](const auto& access) { Show(option.label, access); }, option.value);
        ImGui::PopID();
    }
}

}  // namespace

bool DebugPanel::Update(const std::vector<DebugOption>& options) {
    backend.BeginFrame();
    const Rect area = backend.SafeArea();
    ImGui::SetNextWindowPos({area.min.x, area.min.y});
    ImGui::SetNextWindowSize({area.size.x, area.size.y});
    ImGui::Begin("Debug console", nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    const bool isClosed = ImGui::Button("Close", {ImGui::GetContentRegionAvail().x, 0});
    ShowOptions(options);
    ImGui::End();
    backend.EndFrame();
    return !isClosed;
}

}  // namespace Engine
