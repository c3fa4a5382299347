#include "engine/assets/fields.h"

#include <vector>

namespace Engine {
namespace {

class FieldCollector final : public Fields {
public:
    std::vector<void*> values;

private:
    void Visit(std::string_view /*name*/, void* value, const Type& /*type*/, bool /*required*/) override {
        values.push_back(value);
    }
};

class FieldCopier final : public Fields {
public:
    FieldCopier(const Remap& remap, const std::vector<void*>& sources) : remap(remap), sources(sources) {}

private:
    void Visit(std::string_view /*name*/, void* value, const Type& type, bool /*required*/) override {
        type.copy(remap, sources.at(next++), value);
    }

    const Remap& remap;
    const std::vector<void*>& sources;
    std::size_t next = 0;
};

}  // namespace

void CopyFields(const Remap& remap, const std::function<void(Fields&)>& describeFrom,
                const std::function<void(Fields&)>& describeTo) {
    FieldCollector collector;
    describeFrom(collector);
    FieldCopier copier(remap, collector.values);
    describeTo(copier);
}

}  // namespace Engine
