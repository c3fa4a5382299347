/*
 * Follows one pooled text indicator through its animations and back into the pool, then checks
 * that the next user gets it as new. The fixture initialises the pooler, takes an indicator and
 * keeps a pointer to its text. Later takes are checked through those first pointers, which works
 * because the pool hands the same instance out again. Time moves only by Step, eight frames being
 * half a second.
 */
#include "corvane/cv_effects/value_indicator.h"

#include "corvane/near.h"
#include "engine/render/sprite.h"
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
        // A sixteenth of a second is exact in binary, so frame counts meet the animation times
        // without drift.
        app.host.frameTime = 0.0625F;
        // The pool has to be set up before GetFromPool can hand anything out.
        ObjectPooler::Require().Initialize();
        indicator = ValueIndicator::GetFromPool();
        text = indicator->Object().FindInChildren<Engine::TextRenderer>();
        indicator->Set("12", {2, 3, 0}, 40, Color{1, 0, 0, 1});
    }

    Testing::TestApp app{"objects: [{name: Pooler, ObjectPooler: {PoolsCollection: [pools]}}]",
                         Types(),
                         {{"templates/number.yaml",
                           "{ValueIndicator: {textLabel: Text, plate: ui/pill},\n"
                           " children: [{name: Text, scale: 2, TextRenderer: {}}]}"},
                          {"data/pools.yaml", "{type: ObjectPoolsSO, pools: [{poolBehaviour: number}]}"}}};
    ValueIndicator* indicator = nullptr;
    Engine::TextRenderer* text = nullptr;
};

TEST_F(ValueIndicators, RiseThenFadeAndComeBackAsNew) {
    const Engine::Font* ownFont = text->font;
    const Engine::Font otherFont;
    indicator->SetFont(&otherFont);
    indicator->SetTextScale(1.5F);
    // The text's own scale of 2 from the template is multiplied, not replaced: 2 * 1.5 = 3.
    EXPECT_THAT(text->Object().LocalScale(), IsNear(3, 3));
    // Rises by 1 in the first half second, from y 3 to 4, while the alpha goes from 0 to 1. The
    // fade takes another half second and ends in the pool.
    indicator->MoveUpWithFade(1, 0.5F);
    EXPECT_EQ(text->Alpha(), 0);
    app.Step(8);
    EXPECT_THAT(indicator->Object().Position(), IsNear(2, 4));
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    app.Step(8);
    ASSERT_TRUE(indicator->IsInPool());

    // No colour is passed, so white must replace the red of the first use; font and text scale
    // must be back at the template's values too.
    ValueIndicator::GetFromPool()->Set("3", {}, 40);
    EXPECT_EQ(text->font, ownFont);
    EXPECT_THAT(text->Object().LocalScale(), IsNear(2, 2));
    EXPECT_EQ(text->color, Engine::kWhite);
}

// The plate is the template's, and only for the take that asks for it: a plain text of the pool never shows
// it, even right after a use with one.
TEST_F(ValueIndicators, APlateShowsUntilTheTextIsGivenBack) {
    EXPECT_EQ(text->plate, nullptr);
    indicator->ShowPlate();
    ASSERT_NE(text->plate, nullptr);
    EXPECT_EQ(text->plate->Name(), "pill");
    indicator->MoveUpWithFade(1, 0.5F);
    app.Step(8);
    // The plate stays on after the rise, into the fade.
    EXPECT_NE(text->plate, nullptr);
    app.Step(8);
    ASSERT_TRUE(indicator->IsInPool());

    ValueIndicator::GetFromPool()->Set("3", {}, 40);
    // ShowPlate was not called for this take, so the last use's plate must be gone.
    EXPECT_EQ(text->plate, nullptr);
}

TEST_F(ValueIndicators, GrowAndShrinkBack) {
    indicator->BumpWithFade(0.5F);
    app.Step(8);
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1, 1));
    app.Step(8);
    // The full animation takes twice the 0.5 passed in: the scale is 1 at half time and 0.5 at the
    // end, when the indicator is already pooled.
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(0.5, 0.5));
    EXPECT_EQ(text->Alpha(), 0);
    EXPECT_TRUE(indicator->IsInPool());
}

TEST_F(ValueIndicators, AnAnimationNeverReachesTheNextUse) {
    indicator->Bump(0.25F);
    app.Step(4);
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1.1, 1.1));
    // Given back by hand in mid-animation, at scale 1.1, so the animation has no chance to finish
    // by itself.
    indicator->AddToPool();
    ValueIndicator::GetFromPool();
    app.Step();
    EXPECT_THAT(indicator->Object().LocalScale(), IsNear(1, 1));
    // Half a second more is longer than the bump had left; a leftover animation would have had
    // time to return the new use to the pool.
    app.Step(8);
    EXPECT_FALSE(indicator->IsInPool());
}

}  // namespace
}  // namespace Corvane
