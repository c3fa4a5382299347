#include "balance/plays.h"

#include <utility>

#include "general/config_manager.h"
#include "general/save_handler.h"
#include "general/scene_names.h"
#include "support/game_app.h"
#include "support/home_bot.h"

namespace Balance {
namespace {

using namespace Dumbwaiter;
using Testing::HomeBot;

/// On the home screen.
class NewGame : public Testing::GameApp {
public:
    NewGame(int seed, int reachedLevel) : GameApp({}, seed) {
        SkipTutorials();
        SaveHandler::SetGameReachedLevel(reachedLevel);
        Open(kHomeScene);
    }
};

HomeBot::Heroes ChooseLineUp(bool prefersNewest) {
    HomeBot::Heroes heroes = ConfigManager::Require().AvailableHeroesList;
    if (prefersNewest) std::ranges::reverse(heroes);
    if (heroes.size() > ConfigManager::HeroSlotCount) heroes.resize(ConfigManager::HeroSlotCount);
    return heroes;
}

}  // namespace

int Campaign::AttemptsAt(int first, int last) const {
    return static_cast<int>(std::ranges::count_if(Attempts(), [&](const Attempt& attempt) {
        return first <= attempt.levelIndex && attempt.levelIndex < last;
    }));
}

Bot::Run PlayLevel(int levelIndex, Bot::Style style, int heroLevel, int seed) {
    NewGame app(seed, levelIndex);
    HomeBot home(app);
    home.Field(ChooseLineUp(false));
    for (const HeroConfig* hero : HomeBot::LineUp()) SaveHandler::SetHeroLevel(*hero, heroLevel);
    home.Play(levelIndex);
    return Bot(app, style).PlayRun();
}

Campaign PlayCampaign(int seed) {
    NewGame app(seed, 0);
    HomeBot home(app);
    Bot bot(app);
    Campaign campaign;
    campaign.levelsInAPass = static_cast<int>(ConfigManager::Require().Levels.size());
    while (campaign.levelsCleared < campaign.Levels() &&
           std::cmp_less(campaign.attemptCount, campaign.AttemptLimit())) {
        home.Field(ChooseLineUp(seed % 2 == 1));
        home.SpendEarnings();
        home.Play(campaign.levelsCleared);
        const Bot::Run run = bot.PlayRun();
        campaign.attempts.at(campaign.attemptCount++) = {campaign.levelsCleared, run};
        if (!run.ended) break;
        bot.Continue();
        campaign.levelsCleared = SaveHandler::GameReachedLevel();
        app.host.sounds.clear();
        app.host.pulses.clear();
    }
    return campaign;
}

}  // namespace Balance
