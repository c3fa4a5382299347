#include "engine/assets/problems.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/data_node.h"

namespace Engine {

void Problems::Add(std::string_view file, int line, std::string_view field, std::string_view reason) {
    ++reportCount;
    // A fault in a template is met again in every instance of it.
    List(fmt::format("{}:{}: {}: {}", file, line, field, reason));
}

void Problems::Add(const DataNode& where, std::string_view field, std::string_view reason) {
    Add(where.file, where.line, field, reason);
}

void Problems::AddAll(const Problems& other) {
    reportCount += other.reportCount;
    for (const std::string& text : other.lines) List(text);
}

void Problems::List(std::string text) {
    if (std::find(lines.begin(), lines.end(), text) == lines.end()) lines.push_back(std::move(text));
}

void Problems::ThrowIfAny() const {
    if (!lines.empty()) throw DataError(fmt::format("{}", fmt::join(lines, "\n")));
}

}  // namespace Engine
