#include <memory>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/host/folders.h"
#include "engine/host/host.h"

namespace Engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::filesystem::path ExecutableFolder() {
    const SdlText path(SDL_GetBasePath(), SDL_free);
    if (!path) throw HostError(fmt::format("Cannot find the program's own folder: {}", SDL_GetError()));
    return path.get();
}

std::filesystem::path SaveFolder(const char* organization, const char* application) {
    const SdlText path(SDL_GetPrefPath(organization, application), SDL_free);
    return path ? path.get() : "";
}

std::filesystem::path LogFolder(const char* organization, const char* application) {
    return SaveFolder(organization, application);
}

SavePlace WhereTheSaveLasts() {
    return SavePlace::Folder;
}

}  // namespace Engine
