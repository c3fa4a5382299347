#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/storage/save_disk.h"

namespace Engine {

using SaveValue = std::variant<std::int64_t, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

/// Another process plays the save; this one has left it alone. The message says so to the player.
class SaveInUse : public std::runtime_error {
public:
    SaveInUse();
};

/// The SQLite database behind `SaveStore`. It logs its failures and throws only `SaveInUse`.
class SaveFile {
public:
    /// Opens or creates the file and reads all of it into `values`. A damaged file is moved aside and
    /// replaced; one that cannot be opened for writing is left alone for the rest of the run. An empty
    /// path counts as such a file. Throws `SaveInUse`, having read and written nothing, while another
    /// process has the save open.
    SaveFile(const std::filesystem::path& path, SaveValues& values);
    ~SaveFile();

    /// Makes `keys` on disk what they are in `values`, present or not: all of them or, answering false, none.
    bool Commit(const std::set<std::string>& keys, const SaveValues& values);

    /// Whether the commits outlive the program.
    SaveDisk::Durability Durability() const;

private:
    class Writer;

    void Open(SaveValues& values);
    void OpenOrReplace(SaveValues& values);

    std::filesystem::path path;
    /// Outlives the writer, whose last commit may come as it closes.
    std::optional<SaveDisk::Lock> lock;
    std::unique_ptr<Writer> writer;
    /// A full disk is reported once, not at every write.
    bool isFailing = false;
};

}  // namespace Engine
