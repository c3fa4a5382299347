/*
 * Checks how session rewards are drawn, how conditions and gains change the pool, and how an offer
 * on cards leads to a gain. CVSessionRewardManager keeps a pool that PickRewards draws from.
 * SetProgress and CalculateRewards rebuild it, while GainSessionReward changes it in place. The
 * card screen runs as a routine that waits until a card is tapped and then passes the choice to
 * the manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/cv_session_rewards/cv_session_reward_manager.h"
#include "corvane/cv_session_rewards/ui/cv_session_reward_card_offers.h"
#include "engine/assets/asset_library.h"
#include "support/test_app.h"
#include "support/types_of.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The grill is left out of SessionRewards, so it can enter the pool only as the oven's NextReward.
constexpr auto kScene = R"(
objects:
  - Camera: {}
  - CVSessionRewardManager: {SessionRewards: [salt, oven, late]}
  - RectTransform: {}
    Canvas: {}
    CanvasGroup: {}
    CVSessionRewardCardOffers: {canvasGroup: ., cards: [A, B, C]}
    children:
      - {template: card, name: A, RectTransform: {position: [-300, 0]}}
      - {template: card, name: B}
      - {template: card, name: C, RectTransform: {position: [300, 0]}}
)";

Testing::Files RewardFiles() {
    const std::string type = "type: CVSessionRewardSO\n";
    return {
        {"data/salt.yaml", type + "CollectLimit: 3\nAvailableWavesMax: 9"},
        {"data/oven.yaml", type + "IsSingleTime: true\nNextReward: grill\nCommonality: 150\ndetails: Hot"},
        {"data/grill.yaml", type + "AvailableAt: 9"},
        {"data/late.yaml", type + "AvailableAt: 3\nAvailableWavesMin: 2\nAvailableWavesMax: 4"},
        {"templates/card.yaml", R"(
RectTransform: {}
Image: {raycastTarget: true}
CVButton: {}
CVSessionRewardCard: {icon: ., title: Title, details: Details, button: .}
children:
  - {name: Title, RectTransform: {}, Label: {}}
  - {name: Details, RectTransform: {}, Label: {}}
)"}};
}

class SessionRewardsTest : public testing::Test {
protected:
    static const CVSessionRewardSO& Reward(std::string_view name) {
        return *Engine::AssetLibrary::Get().Find<CVSessionRewardSO>(name);
    }

    // Asks for more rewards than the tests ever make eligible, so the draw empties the pool; the
    // unfilled places are null and skipped. The draw is random, hence the unordered matches on
    // pools of two.
    std::vector<std::string_view> Pool() const {
        std::vector<std::string_view> names;
        for (const CVSessionRewardSO* reward : manager.PickRewards(5)) {
            if (reward) names.push_back(reward->Name());
        }
        return names;
    }

    Testing::TestApp app{kScene,
                         Testing::TypesOf<CVSessionRewardSO, CVSessionRewardManager, CVSessionRewardCard,
                                          CVSessionRewardCardOffers, CVButton>(),
                         RewardFiles()};
    CVSessionRewardManager& manager = CVSessionRewardManager::Require();
};

TEST_F(SessionRewardsTest, DrawsByWeightAmongThoseThatPassTheConditions) {
    int ovens = 0;
    for (int i = 0; i < 1000; ++i) ovens += manager.PickRewards(1)[0] == &Reward("oven") ? 1 : 0;
    // The oven's weight of 150 earns three draws in four, which makes the salt's default 50. Over
    // 1000 draws the standard deviation is about 14, so a margin of 50 leaves ample room for
    // chance.
    EXPECT_NEAR(ovens, 750, 50);

    const auto isRepeatable = [](const CVSessionRewardSO& reward) { return !reward.IsSingleTime; };
    // A reward is not drawn twice in one pick: with the oven filtered out, the second place stays
    // null.
    EXPECT_THAT(manager.PickRewards(2, isRepeatable), ElementsAre(&Reward("salt"), nullptr));
    EXPECT_THAT(manager.PickRewards(0), ElementsAre());
    EXPECT_THAT([&] { std::ignore = manager.PickRewards(-1); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("cannot pick -1 rewards")));
    *CVSessionRewardManager::PoolGenerationFilter = isRepeatable;
    // The hook is applied when the pool is built, unlike the filter passed to PickRewards, so the
    // pool has to be rebuilt to feel it.
    manager.CalculateRewards();
    EXPECT_THAT(Pool(), ElementsAre("salt"));
}

TEST_F(SessionRewardsTest, StageAndWaveDecideWhatIsEligible) {
    // These bounds belong to late: stage 3 or later, waves 2 to 4 inclusive. The one reward left
    // otherwise is the salt, whose maximum wave of 9 covers every case; the oven sets no maximum
    // and has dropped out by wave 1.
    const std::tuple<int, int, bool> cases[] = {
        {3, 1, false}, {3, 2, true}, {3, 4, true}, {3, 5, false}, {2, 3, false}};
    for (const auto& [stage, wave, eligible] : cases) {
        manager.SetProgress(stage, wave);
        EXPECT_EQ(Pool().size(), eligible ? 2U : 1U) << stage << ' ' << wave;
    }
}

TEST_F(SessionRewardsTest, GainsChangeThePoolUntilItIsRebuilt) {
    // The single-time oven leaves the pool and puts the grill in its place, although the grill's
    // AvailableAt of 9 is far from reached. Two salts stay below its limit of 3; the third one
    // removes it.
    for (const char* name : {"oven", "salt", "salt"}) manager.GainSessionReward(Reward(name));
    EXPECT_THAT(Pool(), UnorderedElementsAre("grill", "salt"));
    manager.GainSessionReward(Reward("salt"));
    EXPECT_THAT(Pool(), ElementsAre("grill"));

    // Rebuilding starts again from the listed rewards, so the oven and the salt return and the
    // grill goes, but the count of gains is kept.
    manager.SetProgress(0, 0);
    EXPECT_THAT(Pool(), UnorderedElementsAre("oven", "salt"));
    EXPECT_EQ(manager.CountOf(Reward("salt")), 3);
}

TEST_F(SessionRewardsTest, AnOfferLastsUntilACardIsTapped) {
    auto& offers = CVSessionRewardCardOffers::Require();
    // Cards are matched by position: the null hides A, B shows the oven, and C has no entry and
    // stays hidden.
    const auto offering = offers.StartRoutine(offers.OfferReward({nullptr, &Reward("oven")}));
    app.Step(5);
    EXPECT_TRUE(offering.IsRunning());
    EXPECT_FALSE(app.Object("A").IsActive() || app.Object("C").IsActive());
    EXPECT_EQ(app.Get<Engine::Label>("B/Details").Text(), "Hot");

    app.Tap(app.Object("B"));
    // A second tap on the chosen card must change nothing: one gain and one pulse are expected in
    // all.
    app.Tap(app.Object("B"));
    EXPECT_FALSE(offering.IsRunning() || offers.OffersShown);
    EXPECT_THAT(manager.GainedRewardsByOrder, ElementsAre(&Reward("oven")));
    EXPECT_THAT(app.host.pulses, ElementsAre(Engine::HeadlessHost::RecordedPulse{0.45F, 0.25F}));
}

}  // namespace
}  // namespace Corvane
