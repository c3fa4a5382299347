#include "corvane/essentials/base/serialized_dictionary.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct Holder final : Component {
    void Describe(Fields& fields) override {
        fields.Optional("counts", counts);
        fields.Optional("parts", parts);
    }

    SerializedDictionary<std::string, int> counts;
    SerializedDictionary<float, Handle<SceneObject>> parts;
};

Engine::TypeRegistry Types() {
    Engine::TypeRegistry types;
    types.Add<Holder>();
    return types;
}

TEST(SerializedDictionary, LoadsInStoredOrderWithoutRepeatsOrSurplus) {
    Testing::TestApp app(
        "objects: [{name: A, Holder: {counts: {keyData: [z, b, z, c], valueData: [1, 2, 3]}}}]", Types());
    auto& counts = app.Get<Holder>("A").counts;
    EXPECT_THAT(counts.Keys(), ElementsAre("z", "b"));
    EXPECT_THAT(counts.Values(), ElementsAre(3, 2));
    EXPECT_THROW(counts.At("c"), std::out_of_range);
    EXPECT_THROW(counts.Add("b", 0), std::invalid_argument);
}

TEST(SerializedDictionary, ACopyHasTheLatestPairsAndRefersToItsOwnObjects) {
    Testing::TestApp app(R"(
objects:
  - name: A
    Holder: {counts: {keyData: [x, y], valueData: [1, 2]}, parts: {keyData: [0.5], valueData: [Part]}}
    children: [{name: Part}]
)",
                         Types());
    auto& original = app.Get<Holder>("A");
    original.counts["a"] = 3;
    original.counts.Remove("x");

    SceneObject& copy = Engine::Scene::Get().Copy(original.Object());
    const Holder& copied = *copy.Find<Holder>();
    EXPECT_THAT(std::vector(copied.counts.begin(), copied.counts.end()),
                ElementsAre(Pair("y", 2), Pair("a", 3)));
    EXPECT_EQ(copied.parts.At(0.5F).Get(), copy.FindDescendant("Part"));
}

}  // namespace
}  // namespace Corvane
