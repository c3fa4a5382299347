#pragma once

#include <string_view>

/// Stands in for a publisher's services. Nothing here uses the network.
namespace Engine::Publisher {

/// Writes one line to the log.
void ReportGameFinished(bool levelComplete, int score, std::string_view level, std::string_view floors);

/// Opens the template "services/privacy_screen" above everything else. Of its statements, "FolderStatement"
/// and "SiteStatement", it shows the one that tells where this machine keeps the save.
void ShowPrivacyScreen();

}  // namespace Engine::Publisher
