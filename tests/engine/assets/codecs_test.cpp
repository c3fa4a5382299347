#include "engine/assets/codecs.h"

#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "engine/assets/problems.h"
#include "engine/assets/reader.h"

namespace Engine {
namespace {

/// The number read from `text`, or nothing where it is reported as not a number.
std::optional<float> ReadNumber(const std::string& text) {
    Problems problems;
    ReadContext context{problems};
    const DataNode node{.kind = DataNode::Kind::Scalar, .text = text};
    float value = -7;
    ReadPlain(Reader(context, node, "speed"), value);
    if (problems.ReportCount() > 0) return std::nullopt;
    return value;
}

TEST(CodecsTest, NumbersAreReadWholeAndFiniteOrReported) {
    const std::pair<std::string, std::optional<float>> cases[] = {
        {"1.5", 1.5F},           {"-2", -2.0F},           {".5", 0.5F},           {"5.", 5.0F},
        {"1E+3", 1000.0F},       {"2.5e-3", 0.0025F},     {"-0", -0.0F},          {"00012", 12.0F},
        {"1e-40", 1e-40F},       {"+1", std::nullopt},    {" 1", std::nullopt},   {"1 ", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e", std::nullopt},    {"0x10", std::nullopt}, {"-", std::nullopt},
        {"", std::nullopt},      {"inf", std::nullopt},   {"nan", std::nullopt},  {"1e39", std::nullopt},
        {"-1e39", std::nullopt}, {"1e-50", std::nullopt}, {"two", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ReadNumber(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace Engine
