#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/data_node.h"

namespace Engine {

/// Rewrites the description of an object so that it no longer says `template` or `overrides`: the template
/// is copied, the object's keys are merged over it, its `children` appended, and each of its `overrides`
/// merged over the descendant of that name.
class TemplateExpander {
public:
    explicit TemplateExpander(Problems& problems) : problems(problems) {}

    void AddTemplate(const std::string& name, DataNode description);

    /// Of a template that was added.
    const DataNode& ExpandTemplate(const std::string& name);
    DataNode Expand(const DataNode& object);

private:
    struct Entry {
        DataNode written;
        std::optional<DataNode> expanded{};
        bool isExpanding = false;
    };

    DataNode BaseOf(const DataNode& object);
    void Apply(DataNode& object, const DataNode& changes);
    void AppendChildren(DataNode& object, const DataNode& children);
    void ApplyOverrides(DataNode& object, const DataNode& overrides);
    bool Expect(const DataNode& node, DataNode::Kind kind);

    Problems& problems;
    std::map<std::string, Entry> templates;
};

}  // namespace Engine
