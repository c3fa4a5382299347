#include "engine/storage/save_store.h"

#include <exception>
#include <utility>

namespace Engine {

SaveStore::Transaction::Transaction()
    : store(Get()), undoMark(store.undo.size()), exceptionsAtStart(std::uncaught_exceptions()) {
    ++store.openTransactions;
}

SaveStore::Transaction::~Transaction() {
    if (std::uncaught_exceptions() > exceptionsAtStart) store.UndoTo(undoMark);
    if (--store.openTransactions == 0) store.Commit();
}

SaveStore::SaveStore(const std::filesystem::path& folder)
    : file(folder.empty() ? folder : folder / "save.db", values) {}

SaveStore::~SaveStore() {
    Commit();
}

template <class T>
const T* SaveStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int SaveStore::GetInt(std::string_view key, int fallback) const {
    const auto* number = Find<std::int64_t>(key);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

bool SaveStore::GetBool(std::string_view key, bool fallback) const {
    const auto* number = Find<std::int64_t>(key);
    return number && (*number == 0 || *number == 1) ? *number == 1 : fallback;
}

std::optional<std::string> SaveStore::GetString(std::string_view key) const {
    const auto* text = Find<std::string>(key);
    return text ? std::optional(*text) : std::nullopt;
}

bool SaveStore::Has(std::string_view key) const {
    return values.contains(key);
}

void SaveStore::SetInt(std::string_view key, int value) {
    Write(key, std::int64_t{value});
}

void SaveStore::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SaveStore::Delete(std::string_view key) {
    Write(key, std::nullopt);
}

void SaveStore::Write(std::string_view key, std::optional<SaveValue> value) {
    const Transaction transaction;
    Entry previous{std::string(key)};
    if (const auto found = values.find(key); found != values.end()) previous.value = found->second;
    if (previous.value == value) return;

    unsavedKeys.emplace(key);
    undo.push_back(std::move(previous));
    Apply({std::string(key), std::move(value)});
}

void SaveStore::Apply(Entry entry) {
    if (entry.value) {
        values[entry.key] = std::move(*entry.value);
    } else {
        values.erase(entry.key);
    }
}

void SaveStore::UndoTo(std::size_t mark) {
    for (; undo.size() > mark; undo.pop_back()) Apply(std::move(undo.back()));
}

void SaveStore::Commit() {
    undo.clear();
    if (!unsavedKeys.empty() && file.Commit(unsavedKeys, values)) unsavedKeys.clear();
}

}  // namespace Engine
