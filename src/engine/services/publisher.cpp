#include "engine/services/publisher.h"

#include "engine/assets/asset_library.h"
#include "engine/core/log.h"
#include "engine/host/folders.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace Engine::Publisher {
namespace {

constexpr std::string_view kPrivacyScreen = "services/privacy_screen";

void CloseOnEveryButton(SceneObject& screen, const SceneObject& part) {
    if (auto* button = part.Find<Button>())
        button->onClick.Subscribe(screen, [&screen] { screen.Destroy(); });
    for (const SceneObject* child : part.Children()) CloseOnEveryButton(screen, *child);
}

}  // namespace

void ReportGameFinished(bool levelComplete, int score, std::string_view level, std::string_view floors) {
    Log::Info("Game finished: complete={} score={} level=\"{}\" floors={}", levelComplete, score, level,
              floors);
}

void ShowPrivacyScreen() {
    const auto* screenTemplate = AssetLibrary::Get().Find<TemplateAsset>(kPrivacyScreen);
    if (!screenTemplate) {
        Log::Error("There is no template named \"{}\"", kPrivacyScreen);
        return;
    }
    SceneObject& screen = screenTemplate->Instantiate();
    CloseOnEveryButton(screen, screen);
    const bool isInFolder = WhereTheSaveLasts() == SavePlace::Folder;
    for (const auto& [name, isShown] :
         {std::pair{"FolderStatement", isInFolder}, {"SiteStatement", !isInFolder}}) {
        if (SceneObject* statement = screen.FindDescendant(name)) statement->SetActive(isShown);
    }
}

}  // namespace Engine::Publisher
