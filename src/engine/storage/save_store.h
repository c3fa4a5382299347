#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/storage/save_file.h"

namespace Engine {

/// The key-value store of the player's progress. Each write is committed at once; reads never touch the
/// disk. A missing key, or a value of another type, reads as the fallback. Keys that begin with "engine/"
/// are the engine's own.
///
/// A write that fails is logged and the game goes on: the value still reads back, and is committed together
/// with the next write that succeeds. So the file always holds a state that the game was once in.
class SaveStore : public Service<SaveStore> {
public:
    /// Commits the writes made during its life as one, or none of them. Scopes may nest, and one that an
    /// exception leaves takes its writes back.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        SaveStore& store;
        std::size_t undoMark;
        int exceptionsAtStart;
    };

    /// Keeps save.db in `folder`; with an empty path nothing is kept. Throws `SaveInUse` while another
    /// process keeps it.
    explicit SaveStore(const std::filesystem::path& folder);
    ~SaveStore();

    int GetInt(std::string_view key, int fallback = 0) const;
    /// Flags are stored as 0 and 1.
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::optional<std::string> GetString(std::string_view key) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);

    /// Whether the progress outlives this run; see `SaveDisk::Durability`.
    SaveDisk::Durability Durability() const { return file.Durability(); }

private:
    /// No value is an absent key.
    struct Entry {
        std::string key;
        std::optional<SaveValue> value;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Write(std::string_view key, std::optional<SaveValue> value);
    void Apply(Entry entry);
    void UndoTo(std::size_t mark);
    void Commit();

    SaveValues values;
    SaveFile file;
    std::set<std::string> unsavedKeys;
    /// What the writes of the open transactions replaced, oldest first.
    std::vector<Entry> undo;
    int openTransactions = 0;
};

}  // namespace Engine
