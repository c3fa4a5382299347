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

std::string OnDisk(const std::filesystem::path& folder) {
    return (std::ostringstream() << std::ifstream(folder / "game.log").rdbuf()).str();
}

TEST(LogSink, InformationReachesTheFileAtTheFirstFrameEndAfterAnIntervalYetNotLineByLine) {
    Testing::TestApp app;
    const Testing::TempFolder folder;
    const LogSink sink(folder.Path());
    Log::Info("Project Setup");
    app.Step();
    EXPECT_THAT(OnDisk(folder.Path()), testing::Not(testing::HasSubstr("Project Setup")));

    std::this_thread::sleep_for(LogSink::kFlushInterval);
    EXPECT_THAT(OnDisk(folder.Path()), testing::Not(testing::HasSubstr("Project Setup")));
    app.Step();
    EXPECT_THAT(OnDisk(folder.Path()), testing::HasSubstr("Project Setup"));

    // Nor does a launch that logs with no frame running keep its lines back for longer.
    Log::Info("Loading");
    std::this_thread::sleep_for(LogSink::kFlushInterval);
    Log::Info("Loaded");
    EXPECT_THAT(OnDisk(folder.Path()), testing::HasSubstr("Loaded"));
}

TEST(LogSink, AWarningReachesTheFileAtOnceWithWhatCameBefore) {
    const Testing::TempFolder folder;
    const LogSink sink(folder.Path());
    testing::internal::CaptureStderr();
    Log::Info("a hit");
    Log::Error("The picture ui/logo is damaged.");
    testing::internal::GetCapturedStderr();
    EXPECT_THAT(OnDisk(folder.Path()), AllOf(testing::HasSubstr("info: a hit"),
                                             testing::HasSubstr("error: The picture ui/logo is damaged.")));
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
