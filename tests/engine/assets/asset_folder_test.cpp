#include "engine/assets/asset_folder.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Engine {
namespace {

/// How a file reads: its first value with the place it names, or the problems it is reported with.
std::string Describe(AssetFolder& folder, const AssetFile& file) {
    const std::optional<DataNode> node = folder.Parse(file);
    std::string problems;
    try {
        folder.problems.ThrowIfAny();
    } catch (const DataError& error) {
        problems = error.what();
    }
    if (!node) return "nothing; " + problems;
    const DataNode& first = node->items.at(0);
    return fmt::format("{}={} at {}:{}; {}", first.key, first.text, first.file, first.line, problems);
}

TEST(AssetFolderTest, FilesParsedAheadReadAsTheyDoWhenParsedOnDemand) {
    const Testing::TempFolder root;
    root.Write("project.yaml", "title: Lift\n");
    root.Write("data/enemies/fly.yaml", "# A comment first\nspeed: 3\n");
    root.Write("data/broken.yaml", "speed: [1,\n");
    root.Write("scenes/home.yaml", "objects: []\n");
    // Never asked for, so never reported.
    root.Write("templates/unused.yaml", "a: [\n");

    const auto readAll = [&](bool ahead) {
        AssetFolder folder(root.Path());
        if (ahead) folder.ParseAhead();
        std::vector<std::string> read{Describe(folder, folder.File("project.yaml"))};
        for (const AssetFile& file : folder.List("data", ".yaml")) read.push_back(Describe(folder, file));
        read.push_back(Describe(folder, folder.File("scenes/home.yaml")));
        // Asked for again, and after the parsing ahead has ended: read once more from the disk.
        read.push_back(Describe(folder, folder.File("scenes/home.yaml")));
        folder.EndParsingAhead();
        read.push_back(Describe(folder, folder.File("project.yaml")));
        return read;
    };
    const std::vector<std::string> onDemand = readAll(false);
    EXPECT_THAT(onDemand[0], testing::StartsWith("title=Lift at assets/project.yaml:1; "));
    EXPECT_THAT(onDemand[1], testing::HasSubstr("assets/data/broken.yaml:"));
    EXPECT_THAT(onDemand[2], testing::StartsWith("speed=3 at assets/data/enemies/fly.yaml:2; "));
    EXPECT_THAT(onDemand.back(), testing::Not(testing::HasSubstr("unused")));
    EXPECT_EQ(readAll(true), onDemand);

    // A node parsed ahead outlives the parsing, with the name of its file.
    AssetFolder folder(root.Path());
    folder.ParseAhead();
    const std::optional<DataNode> kept = folder.Parse(folder.File("project.yaml"));
    folder.EndParsingAhead();
    EXPECT_EQ(kept->items.at(0).file, "assets/project.yaml");
}

TEST(AssetFolderTest, AFileThatCannotBeReadIsReportedByItsPath) {
    namespace fs = std::filesystem;
    const Testing::TempFolder root;
    fs::create_directories(root.Path() / "scenes");
    fs::create_symlink(root.Path() / "scenes/gone.yaml", root.Path() / "scenes/link.yaml");
    fs::create_directories(root.Path() / "scenes/folder.yaml");

    for (const bool ahead : {false, true}) {
        for (const char* name : {"scenes/missing.yaml", "scenes/link.yaml", "scenes/folder.yaml"}) {
            AssetFolder folder(root.Path());
            if (ahead) folder.ParseAhead();
            const AssetFile file = folder.File(name);
            EXPECT_EQ(Describe(folder, file), fmt::format("nothing; assets/{}:1: file: cannot be read", name))
                << (ahead ? "parsed ahead" : "on demand");
            EXPECT_TRUE(file.ReadBytes().empty()) << name;
        }
    }
}

TEST(AssetFolderTest, WhatAChecksThrowsIsThrownOnceAndNeverByTheDestructor) {
    const Testing::TempFolder root;
    root.Write("art/a.png", "a");
    root.Write("art/b.png", "b");
    const auto check = [&](AssetFolder& folder, bool throws) {
        folder.CheckAhead(
            folder.List("art", ".png"),
            [throws](const AssetFile& file) {
                if (throws) throw std::runtime_error("cannot check " + file.name);
                return file.name == "a";
            },
            "file", "is not whole");
    };

    AssetFolder found(root.Path());
    check(found, false);
    found.EndParsingAhead();
    EXPECT_THAT([&] { found.problems.ThrowIfAny(); },
                testing::ThrowsMessage<DataError>(testing::StrEq("assets/art/b.png:1: file: is not whole")));

    // Each would end the program from its destructor, which must not throw.
    {
        AssetFolder asked(root.Path());
        check(asked, true);
        EXPECT_THROW(asked.EndParsingAhead(), std::runtime_error);
    }
    {
        AssetFolder unasked(root.Path());
        check(unasked, true);
    }
}

}  // namespace
}  // namespace Engine
