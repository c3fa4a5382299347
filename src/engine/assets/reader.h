#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"

namespace Engine {

class Asset;
class Fields;
class SceneObject;

/// A rule from `Fields::Check`, waiting until everything is loaded.
struct PendingCheck {
    const DataNode* where = nullptr;
    std::string field;
    std::string reason;
    std::function<bool()> holds;
};

/// What the readers of one asset or component share.
struct ReadContext {
    /// Reports each pending check that does not hold.
    void RunChecks() const;

    Problems& problems;
    /// The object whose component is being read; names of other objects are looked up from it.
    SceneObject* object = nullptr;
    /// The data asset being read. A name that it gives means another asset, never itself.
    const Asset* asset = nullptr;
    std::vector<PendingCheck> checks{};
};

/// Turns one node into one field's value, reporting under the field's name whatever does not fit.
class Reader {
public:
    Reader(ReadContext& context, const DataNode& node, std::string_view field)
        : context(context), node(node), field(field) {}

    ReadContext& Context() const { return context; }
    const DataNode& Node() const { return node; }
    bool IsNull() const { return node.kind == DataNode::Kind::Null; }

    void Fail(std::string_view reason) const;
    /// Reports `no <what> named "<text>"`, with the nearest of the `known` names when one is near.
    void FailUnknown(std::string_view what, std::span<const std::string_view> known = {}) const;

    /// These report a node of the wrong kind themselves.
    std::optional<std::string_view> Text() const;
    std::vector<Reader> Elements() const;
    /// Empty unless the node is a list of exactly `count`.
    std::vector<Reader> Elements(std::size_t count) const;
    /// Reads a map into the fields that `describe` declares; any other key is a problem.
    void Record(const std::function<void(Fields&)>& describe) const;

private:
    ReadContext& context;
    const DataNode& node;
    std::string_view field;
};

}  // namespace Engine
