#include "engine/scene/template_expander.h"

#include "engine/assets/nearest_name.h"
#include "engine/assets/problems.h"

namespace Engine {
namespace {

using Kind = DataNode::Kind;

void Merge(DataNode& map, const DataNode& item) {
    DataNode* existing = map.Find(item.key);
    if (!existing) {
        map.items.push_back(item);
    } else if (existing->kind == Kind::Map && item.kind == Kind::Map) {
        for (const DataNode& field : item.items) Merge(*existing, field);
    } else {
        *existing = item;
    }
}

/// Searches as `SceneObject::FindDescendant` does.
DataNode* FindDescendant(DataNode& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<DataNode*> queue{&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        DataNode* children = queue[i]->Find("children");
        if (!children) continue;
        for (DataNode& child : children->items) {
            const DataNode* name = child.Find("name");
            if (name && name->text == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child
                                                       : FindDescendant(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

}  // namespace

void TemplateExpander::AddTemplate(const std::string& name, DataNode description) {
    templates.emplace(name, Entry{std::move(description)});
}

const DataNode& TemplateExpander::ExpandTemplate(const std::string& name) {
    Entry& entry = templates.at(name);
    if (!entry.expanded) {
        entry.isExpanding = true;
        entry.expanded = Expand(entry.written);
        entry.isExpanding = false;
    }
    return *entry.expanded;
}

DataNode TemplateExpander::Expand(const DataNode& object) {
    DataNode result = BaseOf(object);
    Apply(result, object);
    return result;
}

DataNode TemplateExpander::BaseOf(const DataNode& object) {
    if (const DataNode* name = object.Find("template")) {
        const auto found = templates.find(name->text);
        if (found == templates.end()) {
            std::vector<std::string_view> known;
            for (const auto& [each, entry] : templates) known.emplace_back(each);
            problems.Add(*name, "template",
                         WithNearestName("no template named \"" + name->text + '"', name->text, known));
        } else if (found->second.isExpanding) {
            problems.Add(*name, "template", '"' + name->text + "\" contains itself");
        } else {
            return ExpandTemplate(name->text);
        }
    }
    return {.kind = Kind::Map, .file = object.file, .line = object.line};
}

void TemplateExpander::Apply(DataNode& object, const DataNode& changes) {
    if (!Expect(changes, Kind::Map)) return;
    for (const DataNode& item : changes.items) {
        if (item.key == "children") {
            AppendChildren(object, item);
        } else if (item.key == "overrides") {
            ApplyOverrides(object, item);
        } else if (item.key != "template") {
            Merge(object, item);
        }
    }
}

void TemplateExpander::AppendChildren(DataNode& object, const DataNode& children) {
    if (!Expect(children, Kind::List)) return;
    DataNode* list = object.Find("children");
    if (!list) list = &object.items.emplace_back(DataNode{.kind = Kind::List, .key = "children"});
    for (const DataNode& child : children.items) list->items.push_back(Expand(child));
}

void TemplateExpander::ApplyOverrides(DataNode& object, const DataNode& overrides) {
    if (!Expect(overrides, Kind::Map)) return;
    for (const DataNode& changes : overrides.items) {
        DataNode* target = FindDescendant(object, changes.key);
        if (!target) {
            problems.Add(changes, "overrides", "no object named \"" + changes.key + '"');
        } else if (changes.Find("template")) {
            problems.Add(changes, "overrides", "cannot change an object's template");
        } else {
            Apply(*target, changes);
        }
    }
}

bool TemplateExpander::Expect(const DataNode& node, Kind kind) {
    if (node.kind == kind) return true;
    problems.Add(node, node.key.empty() ? "object" : node.key,
                 kind == Kind::Map ? "expected a map of fields" : "expected a list");
    return false;
}

}  // namespace Engine
