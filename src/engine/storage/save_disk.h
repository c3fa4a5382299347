#pragma once

#include <filesystem>

/// What the platform's storage asks of the save file.
namespace Engine::SaveDisk {

/// SQL that sets how a connection journals its commits: write-ahead where the platform has shared memory,
/// else a rollback journal.
const char* JournalMode();
/// SQL that sets how long a commit waits for the disk: long enough that it survives the death of the process.
const char* Synchronous();

/// Called each time the save file at `path` has been changed and is whole again. A browser keeps its files in
/// memory, and here copies them to its lasting storage.
void Keep(const std::filesystem::path& path);

}  // namespace Engine::SaveDisk
