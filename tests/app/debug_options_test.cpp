/*
 * Sets and reads debug options through the console's own accessors, then checks the effect in
 * SaveHandler or in the running fight. AddToConsole has to run before an option can be looked up,
 * and the lookup goes by label and category.
 */
#include "app/debug_options.h"

#include <gmock/gmock.h>

#include "engine/services/debug_console.h"
#include "general/save_handler.h"
#include "support/fight_app.h"

namespace Dumbwaiter {
namespace {

// Throws out_of_range with the label when nothing matches, so a renamed option fails by name;
// std::get throws as well if the option holds another type than T.
template <class T>
const Engine::DebugOption::Access<T>& Option(std::string_view label, std::string_view category = "") {
    for (const Engine::DebugOption& option : Engine::DebugConsole::Get().Options()) {
        if (option.label == label && option.category == category)
            return std::get<Engine::DebugOption::Access<T>>(option.value);
    }
    throw std::out_of_range(std::string(label));
}

TEST(DebugOptions, EachReadsAndWritesItsOwnSavedValue) {
    const Testing::GameApp app;
    DebugOptions::AddToConsole();

    Option<int>("Soft Currency").set(70);
    // A negative amount is refused, not clamped: the 70 set before it must survive.
    Option<int>("Soft Currency").set(-3);
    Option<int>("Game Current Level").set(2);
    Option<int>("Game Reached Level").set(4);
    Option<bool>("Is Hero Choose Tutorial Completed", "Tutorial").set(true);

    EXPECT_EQ(SaveHandler::SoftCurrency(), 70);
    EXPECT_EQ(SaveHandler::GameCurrentLevel(), 2);
    EXPECT_EQ(SaveHandler::GameReachedLevel(), 4);
    EXPECT_TRUE(SaveHandler::IsHeroChooseTutorialCompleted());
    EXPECT_EQ(Option<int>("Game Current Level").get(), 2);
    EXPECT_EQ(Option<int>("Game Reached Level").get(), 4);
    // Still false after the other tutorial's flag was set, so the two do not share a value.
    EXPECT_FALSE(Option<bool>("Is First Play Tutorial Completed", "Tutorial").get());
}

TEST(DebugOptions, InGameCurrencyExistsOnlyInTheFight) {
    Testing::FightApp app;
    DebugOptions::AddToConsole();
    const auto& currency = Option<int>("In Game Currency");

    app.Open("Home");
    currency.set(9);
    // Without a fight the write is dropped and the read falls back to 0.
    EXPECT_EQ(currency.get(), 0);

    app.Open("Game");
    currency.set(9);
    EXPECT_EQ(app.Fight().InGameCurrency(), 9);
    EXPECT_EQ(currency.get(), 9);
    currency.set(-3);
    // Unlike the saved currency, a negative amount here ends as 0 and does not keep the earlier 9.
    EXPECT_EQ(currency.get(), 0);
}

}  // namespace
}  // namespace Dumbwaiter
