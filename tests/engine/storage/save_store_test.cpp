#include "engine/storage/save_store.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/sqlite.h"
#include "support/test_app.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

std::string Contents(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

/// No file can be written while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &previous);
        const rlimit none{0, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Runs `work` in a process of its own, and answers what it returns.
int InAnotherProcess(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() {
        Log::OnMessage().Subscribe(listening, [this](Log::Level level, std::string_view) {
            if (level >= Log::Level::Warning) complaints.push_back(level);
        });
        Reopen();
    }

    void Reopen() { store.emplace(folder.Path()); }
    void Execute(const char* sql) const { Sqlite::Connection(file, SQLITE_OPEN_READWRITE).Execute(sql); }

    /// What another process would find.
    std::string OnDisk() const {
        Sqlite::Connection connection(file, SQLITE_OPEN_READONLY);
        Sqlite::Statement rows(connection, "SELECT key, value FROM kv ORDER BY key");
        std::string text;
        while (rows.Step()) text += rows.Text(0) + "=" + rows.Text(1) + " ";
        return text;
    }

    Testing::TempFolder folder;
    fs::path file = folder.Path() / "save.db";
    std::vector<Log::Level> complaints;
    Lifetime listening;
    std::optional<SaveStore> store;
};

TEST_F(SaveStoreTest, ValuesSurviveARelaunch) {
    const std::string hostile = "'); DROP TABLE kv; --";
    store->SetInt("coins", -7);
    store->SetBool("seen", true);
    store->SetString(hostile, hostile);
    store->SetString("empty", {});
    store->SetInt("gone", 1);
    store->Delete("gone");
    Reopen();

    EXPECT_EQ(store->GetInt("coins"), -7);
    EXPECT_TRUE(store->GetBool("seen"));
    EXPECT_EQ(store->GetString(hostile), hostile);
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_FALSE(store->Has("gone"));
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(SaveStoreTest, AValueOfAnotherTypeReadsAsTheFallback) {
    Execute(
        "INSERT INTO kv VALUES ('text', '12'), ('real', 1.5), ('blob', x'01'), ('null', NULL), "
        "('huge', 4294967297), ('five', 5)");
    Reopen();

    for (const char* key : {"text", "real", "blob", "null", "huge"}) {
        EXPECT_EQ(store->GetInt(key, 3), 3) << key;
        EXPECT_FALSE(store->GetBool(key, false)) << key;
    }
    EXPECT_FALSE(store->GetBool("five", false));
    EXPECT_EQ(store->GetString("five"), std::nullopt);
}

TEST_F(SaveStoreTest, OnlyTheOutermostTransactionCommits) {
    store->SetInt("coins", 10);
    {
        const SaveStore::Transaction outer;
        {
            const SaveStore::Transaction inner;
            store->SetInt("coins", 4);
        }
        store->SetInt("level", 2);
        EXPECT_EQ(store->GetInt("coins"), 4);
        EXPECT_EQ(OnDisk(), "coins=10 ");
    }
    EXPECT_EQ(OnDisk(), "coins=4 level=2 ");
}

TEST_F(SaveStoreTest, AnExceptionTakesBackTheWritesOfTheScopesItLeaves) {
    store->SetInt("coins", 10);
    {
        const SaveStore::Transaction outer;
        store->SetInt("coins", 9);
        try {
            const SaveStore::Transaction inner;
            store->Delete("coins");
            store->SetInt("coins", 1);
            store->SetInt("level", 2);
            throw std::runtime_error("halfway");
        } catch (const std::runtime_error&) {
            EXPECT_FALSE(store->Has("level"));
        }
    }
    EXPECT_EQ(OnDisk(), "coins=9 ");
}

TEST_F(SaveStoreTest, ATransactionWithAFailingWriteStoresNothing) {
    store->SetInt("coins", 10);
    Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = 'level' BEGIN SELECT RAISE(FAIL, 'no'); "
        "END");
    {
        const SaveStore::Transaction upgrade;
        store->SetInt("coins", 4);
        store->SetInt("level", 2);
    }
    EXPECT_EQ(OnDisk(), "coins=10 ");

    Execute("DROP TRIGGER refuse");
    store->SetInt("floor", 1);
    EXPECT_EQ(OnDisk(), "coins=4 floor=1 level=2 ");
}

TEST_F(SaveStoreTest, OnAFullDiskTheGameGoesOnAndCatchesUpLater) {
    store->SetInt("coins", 10);
    {
        const FullDisk full;
        store->SetInt("coins", 11);
        store->SetInt("coins", 12);
    }
    EXPECT_THAT(complaints, ElementsAre(Log::Level::Error));
    EXPECT_EQ(store->GetInt("coins"), 12);
    EXPECT_EQ(OnDisk(), "coins=10 ");

    store.reset();
    EXPECT_EQ(OnDisk(), "coins=12 ");
}

TEST_F(SaveStoreTest, ALaunchOnAFullDiskStillReadsTheSave) {
    store->SetInt("coins", 10);
    store.reset();
    {
        const FullDisk full;
        Reopen();
    }
    EXPECT_EQ(store->GetInt("coins"), 10);
    EXPECT_THAT(complaints, ElementsAre(Log::Level::Error));
}

TEST_F(SaveStoreTest, ASaveInAnUnwritableFolderIsReadAndLeftAlone) {
    constexpr uid_t kNobody = 65534;
    store->SetInt("coins", 10);
    store.reset();
    const std::string before = Contents(file);
    const uid_t user = geteuid();
    fs::permissions(folder.Path(), static_cast<fs::perms>(0555));
    ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);

    Reopen();
    store->SetInt("coins", store->GetInt("coins") + 1);
    EXPECT_EQ(store->GetInt("coins"), 11);
    store.reset();

    ASSERT_EQ(seteuid(user), 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_THAT(complaints, ElementsAre(Log::Level::Error));
    EXPECT_EQ(Contents(file), before);
}

TEST_F(SaveStoreTest, OneProcessAtATimePlaysTheSave) {
    enum { kPlayed = 1, kRefused, kOtherwise };
    const auto contents = [&] { return Contents(file) + Contents(file.string() + "-wal"); };
    // Another process's turn: it adds a coin to what it reads, as the game would.
    const auto anotherPlays = [&] {
        return InAnotherProcess([&] {
            try {
                SaveValues values;
                SaveFile other(file, values);
                values["coins"] = std::get<std::int64_t>(values.at("coins")) + 1;
                return other.Commit({"coins"}, values) ? kPlayed : kOtherwise;
            } catch (const SaveInUse&) {
                return kRefused;
            } catch (...) {
                return kOtherwise;
            }
        });
    };

    store->SetInt("coins", 10);
    const std::string before = contents();
    EXPECT_EQ(anotherPlays(), kRefused);
    EXPECT_TRUE(contents() == before) << "the refused process changed the save";
    store->SetInt("level", 2);
    EXPECT_EQ(OnDisk(), "coins=10 level=2 ");

    store.reset();
    EXPECT_EQ(anotherPlays(), kPlayed);
    EXPECT_EQ(OnDisk(), "coins=11 level=2 ");

    // A process that is killed lets go of the save too.
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        SaveValues values;
        const SaveFile held(file, values);
        std::ignore = write(ready[1], "!", 1);
        pause();
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    EXPECT_EQ(anotherPlays(), kRefused);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(anotherPlays(), kPlayed);
    EXPECT_EQ(OnDisk(), "coins=12 level=2 ");
    close(ready[0]);
    close(ready[1]);
    EXPECT_THAT(complaints, ElementsAre());
}

TEST_F(SaveStoreTest, EachDamagedSaveIsKeptUnderANameOfItsOwn) {
    constexpr std::size_t kPageSize = 4096;
    constexpr std::size_t kWriteVersionOffset = 18;
    store->SetInt("coins", 10);
    store.reset();
    const std::string sound = Contents(file);
    const auto reshaped = [&](const std::string& sql) {
        folder.Write("save.db", sound);
        Execute(("DROP TABLE kv; " + sql).c_str());
        return Contents(file);
    };
    const std::vector<std::string> damaged{
        "x",
        std::string(sound.size(), '?'),
        sound.substr(0, kPageSize + 100),
        std::string(sound).replace(kPageSize, 64, 64, '\xff'),
        std::string(sound).replace(sound.rfind("coins"), 5, "c0ins"),
        std::string(sound).replace(kWriteVersionOffset, 1, 1, '\xff'),
        reshaped("CREATE TABLE kv(other)"),
        // Another program's database, which a table of ours would be written into.
        reshaped("CREATE TABLE scores(name, points)"),
        // These read well, but refuse or change the writes.
        reshaped("CREATE TABLE kv(key INTEGER PRIMARY KEY, value)"),
        reshaped("CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER)"),
    };

    for (const std::string& bytes : damaged) {
        folder.Write("save.db", bytes);
        complaints.clear();
        Reopen();
        EXPECT_THAT(complaints, ElementsAre(Log::Level::Warning));
        store->SetInt("level", 1);
        EXPECT_EQ(OnDisk(), "level=1 ");
        store.reset();
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_TRUE(Contents(fmt::format("{}.damaged-{}", file.string(), i + 1)) == damaged[i]) << i;
    }
}

}  // namespace
}  // namespace Engine
