#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace Engine {

/// The key-value store of the player's progress. Each write is committed at once. A missing key, or a value
/// of another type, reads as the fallback; a write that fails is logged and the game goes on.
class SaveStore : public Service<SaveStore> {
public:
    /// Commits the writes made during its life as one, or none of them. Scopes may nest.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
    };

    int GetInt(std::string_view key, int fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::optional<std::string> GetString(std::string_view key) const;
    bool Has(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
};

}  // namespace Engine
