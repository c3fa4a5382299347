#include "engine/assets/data_node.h"

#include <map>
#include <sstream>
#include <utility>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/assets/asset_files.h"
#include "engine/assets/problems.h"

namespace Engine {
namespace {

/// Builds nodes straight from the parser's events, which is much faster than going through its own tree.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view file) : file(file) { result.file = file; }

    void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Finish(Make(DataNode::Kind::Null, mark), anchor);
    }

    void OnAlias(const YAML::Mark& /*mark*/, YAML::anchor_t anchor) override {
        Finish(anchored[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                  const std::string& value) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark);
        node.text = value;
        Finish(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value /*style*/) override {
        open.push_back({Make(DataNode::Kind::List, mark), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value /*style*/) override {
        open.push_back({Make(DataNode::Kind::Map, mark), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    DataNode result;

private:
    struct Container {
        DataNode node;
        YAML::anchor_t anchor;
        std::optional<DataNode> key{};
    };

    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = file, .line = mark.line + 1};
    }

    void Close() {
        Container container = std::move(open.back());
        open.pop_back();
        Finish(std::move(container.node), container.anchor);
    }

    void Finish(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) {
            result = std::move(node);
        } else if (Container& container = open.back(); container.node.kind == DataNode::Kind::List) {
            container.node.items.push_back(std::move(node));
        } else if (container.key) {
            AddToMap(container.node, *container.key, std::move(node));
            container.key.reset();
        } else {
            container.key = std::move(node);
        }
    }

    static void AddToMap(DataNode& map, const DataNode& key, DataNode value) {
        if (map.Find(key.text)) {
            YAML::Mark mark;
            mark.line = key.line - 1;
            throw YAML::ParserException(mark, "the key \"" + key.text + "\" is repeated");
        }
        value.key = key.text;
        value.line = key.line;
        map.items.push_back(std::move(value));
    }

    std::string_view file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, DataNode> anchored;
};

}  // namespace

const DataNode* DataNode::Find(std::string_view name) const {
    if (kind != Kind::Map) return nullptr;
    for (const DataNode& item : items) {
        if (item.key == name) return &item;
    }
    return nullptr;
}

DataNode* DataNode::Find(std::string_view name) {
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

std::optional<DataNode> ParseDataFile(const std::filesystem::path& path, std::string displayName,
                                      Problems& problems) {
    const std::string_view file = problems.KeepFileName(std::move(displayName));
    const std::optional<std::string> bytes = AssetFiles::Read(path);
    if (!bytes) {
        problems.Add(file, 1, "file", "cannot be read");
        return std::nullopt;
    }
    std::istringstream stream(*bytes);
    try {
        TreeBuilder builder(file);
        YAML::Parser parser(stream);
        parser.HandleNextDocument(builder);
        // A line indented less than the first begins a second document, which must not be dropped unseen.
        if (TreeBuilder rest(file);
            parser.HandleNextDocument(rest) && rest.result.kind != DataNode::Kind::Null) {
            problems.Add(rest.result, "syntax", "text after the end of the document");
        }
        return std::move(builder.result);
    } catch (const YAML::Exception& error) {
        problems.Add(file, error.mark.line + 1, "syntax", error.msg);
        return std::nullopt;
    }
}

}  // namespace Engine
