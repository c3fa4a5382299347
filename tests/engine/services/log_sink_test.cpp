#include "engine/services/log_sink.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace Engine {
namespace {

std::string StderrOfARunIn(const std::filesystem::path& folder) {
    testing::internal::CaptureStderr();
    const LogSink sink(folder);
    Log::Info("a hit");
    Log::Warning("<color=red><b>Pool</b></color> of Entity<Enemy> {}: 1 < 2", "{}");
    return testing::internal::GetCapturedStderr();
}

TEST(LogSink, WarningsReachStderrWithoutTagsEvenWithoutAFile) {
    const std::string warning = "warning: Pool of Entity<Enemy> {}: 1 < 2\n";
    const Testing::TempFolder folder;
    folder.Write("not_a_folder", "");

    EXPECT_EQ(StderrOfARunIn(folder.Path()), warning);
    EXPECT_THAT(StderrOfARunIn(folder.Path() / "not_a_folder"),
                AllOf(testing::StartsWith("error: Cannot write the log"), testing::EndsWith(warning)));
}

TEST(LogSink, InformationReachesTheFileWithinAboutASecondYetNotLineByLine) {
    using Clock = std::chrono::steady_clock;
    const Testing::TempFolder folder;
    const auto onDisk = [&] {
        return (std::ostringstream() << std::ifstream(folder.Path() / "game.log").rdbuf()).str();
    };
    const LogSink sink(folder.Path());
    const Clock::time_point start = Clock::now();
    Log::Info("Project Setup");
    EXPECT_THAT(onDisk(), testing::Not(testing::HasSubstr("Project Setup")));

    // With some slack for a machine under load.
    while (onDisk().empty() && Clock::now() - start < 3 * LogSink::kFlushInterval)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(onDisk(), testing::HasSubstr("Project Setup"));
    EXPECT_LT(Clock::now() - start, 2 * LogSink::kFlushInterval);
}

TEST(LogSink, TheLogStopsGrowing) {
    const Testing::TempFolder folder;
    {
        const LogSink sink(folder.Path());
        const std::string line(LogSink::kMaxFileBytes / 100, 'x');
        for (int i = 0; i < 450; ++i) Log::Info("{}", line);
    }
    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) total += file.file_size();
    EXPECT_GT(total, LogSink::kMaxFileBytes);
    EXPECT_LE(total, 2 * LogSink::kMaxFileBytes);
}

}  // namespace
}  // namespace Engine
