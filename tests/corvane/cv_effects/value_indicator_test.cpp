#include "corvane/cv_effects/value_indicator.h"

#include "corvane/near.h"
#include "support/test_app.h"

namespace Corvane {
namespace {

using Testing::IsNear;

class ValueIndicators : public testing::Test {
protected:
    static Engine::TypeRegistry Types() {
        Engine::TypeRegistry types;
        types.Add<ObjectPooler, ObjectPoolsSO, ValueIndicator>();
        return types;
    }

    void SetUp() override {
        app.host.frameTime = 0.0625F;
        ObjectPooler::Require().Initialize();
        indicator = ValueIndicator::GetFromPool();
        text = indicator->Object().FindInChildren<Engine::TextRenderer>();
        indicator->Set("12", {2, 3, 0}, 40, Color{1, 0, 0, 1});
    }

    Testing::TestApp app{
        "objects: [{name: Pooler, ObjectPooler: {PoolsCollection: [pools]}}]",
        Types(),
        {{"templates/number.yaml",
          "{ValueIndicator: {textLabel: Text}, children: [{name: Text, scale: 2, TextRenderer: {}}]}"},
         {"data/pools.yaml", "{type: ObjectPoolsSO, pools: [{poolBehaviour: number}]}"}}};
    ValueIndicator* indicator = nullptr;
    Engine::TextRenderer* text = nullptr;
};

TEST_F(ValueIndicators, RiseThenFadeAndComeBackAsNew) {
    const Engine::Font* ownFont = text->font;
    const Engine::Font otherFont;
    indicator->SetFont(&otherFont);
    indicator->SetTextScale(1.5F);
    EXPECT_THAT(text->Object().LocalScale(), IsNear(3, 3));
    indicator->MoveUpWithFade(1, 0.5F);
    EXPECT_EQ(text->Alpha(), 0);
    app.Step(8);
    EXPECT_THAT(indicator->Object().Position(), IsNear(2, 4));
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    app.Step(8);
    ASSERT_TRUE(indicator->IsInPool());

    ValueIndicator::GetFromPool()->Set("3", {}, 40);
    EXPECT_EQ(text->font, ownFont);
    EXPECT_THAT(text->Object().LocalScale(), IsNear(2, 2));
    EXPECT_EQ(text->color, Engine::kWhite);
}

TEST_F(ValueIndicators, GrowAndShrinkBack) {
    indicator->BumpWithFade(0.5F);
    app.Step(8);
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1, 1));
    app.Step(8);
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(0.5, 0.5));
    EXPECT_EQ(text->Alpha(), 0);
    EXPECT_TRUE(indicator->IsInPool());
}

TEST_F(ValueIndicators, AnAnimationNeverReachesTheNextUse) {
    indicator->Bump(0.25F);
    app.Step(4);
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1.1, 1.1));
    indicator->AddToPool();
    ValueIndicator::GetFromPool();
    app.Step();
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1, 1));
    app.Step(8);
    EXPECT_FALSE(indicator->IsInPool());
}

}  // namespace
}  // namespace Corvane
