#include "engine/assets/reader.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/assets/nearest_name.h"
#include "engine/assets/problems.h"

namespace Engine {
namespace {

class FieldReader final : public Fields {
public:
    FieldReader(ReadContext& context, const DataNode& map) : context(context), map(map) {}

    void Check(std::string_view name, std::string_view reason, const std::function<bool()>& holds) override {
        const DataNode* value = map.Find(name);
        context.checks.push_back({value ? value : &map, std::string(name), std::string(reason), holds});
    }

    void ReportUnknownKeys() const {
        const std::vector<std::string_view> names(unused.begin(), unused.end());
        for (const DataNode& item : map.items) {
            if (std::find(known.begin(), known.end(), &item) == known.end()) {
                context.problems.Add(item, item.key, WithNearestName("unknown field", item.key, names));
            }
        }
    }

private:
    void Visit(std::string_view name, void* value, const Type& type, bool required) override {
        const DataNode* node = map.Find(name);
        if (node) {
            known.push_back(node);
        } else {
            unused.emplace_back(name);
        }
        if (node && node->kind != DataNode::Kind::Null) {
            type.read(Reader(context, *node, name), value);
        } else if (required) {
            context.problems.Add(node ? *node : map, name, "is required");
        }
    }

    ReadContext& context;
    const DataNode& map;
    std::vector<const DataNode*> known;
    /// The declared fields that the map leaves out, which a misspelt key may have meant.
    std::vector<std::string> unused;
};

}  // namespace

void ReadContext::RunChecks() const {
    for (const PendingCheck& check : checks) {
        if (!check.holds()) problems.Add(*check.where, check.field, check.reason);
    }
}

void Reader::Fail(std::string_view reason) const {
    context.problems.Add(node, field, reason);
}

void Reader::FailUnknown(std::string_view what, std::span<const std::string_view> known) const {
    Fail(WithNearestName(fmt::format("no {} named \"{}\"", what, node.text), node.text, known));
}

std::optional<std::string_view> Reader::Text() const {
    if (node.kind == DataNode::Kind::Scalar) return node.text;
    Fail("expected a single value");
    return std::nullopt;
}

std::vector<Reader> Reader::Elements() const {
    std::vector<Reader> elements;
    if (node.kind != DataNode::Kind::List) {
        Fail("expected a list");
        return elements;
    }
    elements.reserve(node.items.size());
    for (const DataNode& item : node.items) elements.emplace_back(context, item, field);
    return elements;
}

std::vector<Reader> Reader::Elements(std::size_t count) const {
    if (node.kind == DataNode::Kind::List && node.items.size() == count) return Elements();
    Fail(fmt::format("expected a list of {}", count));
    return {};
}

void Reader::Record(const std::function<void(Fields&)>& describe) const {
    if (node.kind != DataNode::Kind::Map && !IsNull()) return Fail("expected a map of fields");
    FieldReader fields(context, node);
    describe(fields);
    fields.ReportUnknownKeys();
}

}  // namespace Engine
