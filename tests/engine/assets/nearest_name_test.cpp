#include "engine/assets/nearest_name.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NearestNameTest, GuessesOnlyASlipOfTheKeyboard) {
    const std::string_view fields[] = {"MaxHealth", "MovementSpeed", "Body", "BodyOffset"};
    const std::string_view enemies[] = {"enemies/fruit_fly", "enemies/rat", "enemies/teapot"};
    const struct {
        std::string_view wrong;
        std::span<const std::string_view> known;
        std::optional<std::string_view> guess;
    } cases[] = {
        {"MovmentSpeed", fields, "MovementSpeed"}, {"movementspeed", fields, "MovementSpeed"},
        {"MaxHelath", fields, "MaxHealth"},        {"Bdy", fields, "Body"},
        {"BodyOfset", fields, "BodyOffset"},       {"Wings", fields, std::nullopt},
        {"Speed", fields, std::nullopt},           {"enemies/fruit_fyl", enemies, "enemies/fruit_fly"},
        {"enemies/bat", enemies, "enemies/rat"},   {"enemies/dragon", enemies, std::nullopt},
        {"enemies/x", enemies, std::nullopt},      {"Body", {}, std::nullopt},
    };
    for (const auto& [wrong, known, guess] : cases) EXPECT_EQ(NearestName(wrong, known), guess) << wrong;
    EXPECT_EQ(WithNearestName("unknown field", "Bdy", fields), "unknown field; did you mean `Body`?");
    EXPECT_EQ(WithNearestName("unknown field", "Wings", fields), "unknown field");
}

}  // namespace
}  // namespace Engine
