#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct DataNode;

/// Stops a launch; its message lists every problem on a line of its own.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Collects what is wrong with the assets, as "file:line: field: reason".
class Problems {
public:
    void Add(std::string_view file, int line, std::string_view field, std::string_view reason);
    void Add(const DataNode& where, std::string_view field, std::string_view reason);
    /// Every problem that `other` holds, as if each had been added here.
    void AddAll(const Problems& other);

    /// Counts repeated reports too, although each is listed once.
    std::size_t ReportCount() const { return reportCount; }
    void ThrowIfAny() const;

    /// Keeps a file's name for the nodes that refer to it.
    std::string_view KeepFileName(std::string name) { return fileNames.emplace_back(std::move(name)); }

private:
    /// Once, however often it is reported.
    void List(std::string text);

    std::vector<std::string> lines;
    std::deque<std::string> fileNames;
    std::size_t reportCount = 0;
};

}  // namespace Engine
