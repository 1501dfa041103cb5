/*
 * Drives saving and loading with real files in a temporary folder: which of four files is loaded,
 * what a failing write leaves behind, and when saves happen. The number in onlineTime travels with
 * the record through the writer's queue to the disk, so a test can tell which state ended up in
 * which file. Writes run in the background, so NumberIn drains the writer before it looks. Load
 * stands for closing and starting the game; faults that a test expects must be taken before it,
 * since the restart fails on leftover ones.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "framework/save/save_file_by_thread.h"
#include "framework/save/save_mgr.h"
#include "framework/save/save_test.h"
#include "framework/save/serializ_help.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace framework {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char *kMain = "PlayerData.data", *kMainTemp = "PlayerDataTemp.data";
constexpr const char *kBackup = "PlayerBackUpData.data", *kBackupTemp = "PlayerBackUpDataTemp.data";
// The negative numbers rank below any real one, so std::max picks the good file of two. Zero is
// the onlineTime of a new record.
constexpr int kNone = -1, kDamaged = -2, kNewGame = 0;

/// Records are told apart by a number in their onlineTime.
class SaveFiles : public SaveTest {
protected:
    static Bytes FileNumbered(int number) {
        const auto record = SampleRecord(1);
        record->onlineTime = number;
        Bytes bytes = SerializHelp::ToFileBytes(*record);
        if (number == kDamaged) bytes.resize(bytes.size() / 2);
        return bytes;
    }
    void Put(const char* name, int number) {
        number == kNone ? void(fs::remove(folder.path / name)) : WriteFile(folder.path / name, FileNumbered(number));
    }
    int NumberIn(const char* name) {
        SaveFileByThread::Drain();
        if (!fs::exists(folder.path / name)) return kNone;
        const auto record = SerializHelp::DeserializeFileToObj(folder.path / name);
        return record ? record->onlineTime : kDamaged;
    }
    int Load() {
        Restart();
        PlayerDataMgr::InitPlayerData();
        return Record().onlineTime;
    }
    // Leaves 1 on disk and 2 in memory, so a 2 in the file proves that a save took place.
    SaveMgr& Play() {
        Put(kMain, 1);
        Load();
        Record().onlineTime = 2;
        return SaveMgr::Instance();
    }
};

TEST_F(SaveFiles, TheNewestFileThatReadsIsLoaded) {
    // A temporary file comes before its finished one, and both main files before the backups. With
    // 4, 3, 2, 1 on disk the 4 wins; with the first damaged, the 3 does.
    const struct {
        int mainTemp, main, backupTemp, backup, loaded;
        const char* message;
    } cases[] = {{4, 3, 2, 1, 4, "找到临时存档并使用临时存档"},
                 {4, kDamaged, kNone, kNone, 4, "找到临时存档并使用临时存档"},
                 {kDamaged, 3, 2, 1, 3, "读取玩家存档成功！"},
                 {kNone, kDamaged, 2, 1, 2, "读取玩家数据失败！尝试读取玩家备份存档！"},
                 {kNone, kNone, kDamaged, 1, 1, "没有存档，读取备份存档成功！"},
                 {kNone, kNone, kNone, kNone, kNewGame, "没有存档，尝试读取玩家备份存档！"}};
    for (const auto& files : cases) {
        SCOPED_TRACE(files.loaded);
        Put(kMainTemp, files.mainTemp);
        Put(kMain, files.main);
        Put(kBackupTemp, files.backupTemp);
        Put(kBackup, files.backup);
        const LogCapture log;
        EXPECT_EQ(Load(), files.loaded);
        EXPECT_TRUE(log.Contains(files.message));
        EXPECT_EQ(NumberIn(kMainTemp), kNone);
        // If the first start used up the temporary file, its record must have been kept under
        // another name.
        EXPECT_EQ(Load(), files.loaded) << "a second start, with no save between";
    }
}

TEST_F(SaveFiles, ANewGameNeverOverwritesWhatItCouldNotRead) {
    // The second round meets the files that the first set aside, and must pick a new name instead
    // of overwriting them.
    for (const char* suffix : {".unreadable", ".unreadable2"}) {
        for (const char* name : {kMain, kMainTemp, kBackup, kBackupTemp}) Put(name, kDamaged);
        EXPECT_EQ(Load(), kNewGame);
        EXPECT_EQ(NumberIn(kMain), kNewGame);
        for (const std::string name : {kMain, kMainTemp, kBackup, kBackupTemp}) {
            EXPECT_EQ(ReadFile(folder.path / (name + suffix)), FileNumbered(kDamaged));
        }
    }
}

TEST_F(SaveFiles, AMainFileThatDoesNotReadIsKeptWhenTheBackupLoads) {
    Put(kMain, kDamaged);
    Put(kBackup, 1);
    EXPECT_EQ(Load(), 1);
    PlayerDataMgr::SaveData(false);
    EXPECT_EQ(NumberIn(kMain), 1);
    EXPECT_EQ(ReadFile(folder.path / "PlayerData.data.unreadable"), FileNumbered(kDamaged));
}

TEST_F(SaveFiles, PlayAcrossTheEndOfTheCalendarLeavesASaveThatReads) {
    Play();
    // Skipping 600 seconds from 23:59 on the last day passes the largest date that can be stored.
    WallClock::Simulate(DateTime::Of(9999, 12, 31, 23, 59).ticks);
    WallClock::Skip(600);
    PlayerDataMgr::SaveData(true);
    EXPECT_EQ(Load(), 2);
}

/// Goes wrong at one step. A kill is no Error, so nothing gets to tidy up after it.
struct FaultyDisk : Disk {
    // Garble throws nothing: a write keeps half its bytes and returns as if it had worked. On the
    // other calls it has no effect.
    enum class Fault { Fail, Kill, Garble };
    struct Killed {};

    FaultyDisk(Fault fault, int step) : fault(fault), stepsLeft(step) {}

    void Step() {
        // The count runs on below zero, so the fault strikes once. With a step of 1, the first
        // call leaves 0, and the second strikes and leaves -1.
        if (stepsLeft-- != 0) return;
        if (fault == Fault::Kill) throw Killed();
        if (fault == Fault::Fail) Fail("the disk failed");
    }
    Bytes Read(const fs::path& file) override { return Step(), Disk::Read(file); }
    void Rename(const fs::path& from, const fs::path& to) override { Step(), fs::rename(from, to); }
    void Remove(const fs::path& file) override { Step(), Disk::Remove(file); }
    void Write(const fs::path& file, ByteSpan contents) override {
        // The contents go out before the step is counted, so a write that fails or is killed
        // leaves half a file. The other calls go wrong before they touch the disk.
        WriteFile(file, contents.first(stepsLeft == 0 ? contents.size() / 2 : contents.size()));
        Step();
    }

    /// Whether the write got as far as the fault.
    bool Strikes(const fs::path& target, const Bytes& bytes) {
        try {
            SaveFileByThread::ProtectedWrite(*this, target, bytes);
        } catch (...) {
        }
        return stepsLeft < 0;
    }

    Fault fault;
    int stepsLeft;
};

TEST_F(SaveFiles, TwoWritesThatGoWrongAtAnyStepsLoseNothingThatWasSafe) {
    using enum FaultyDisk::Fault;
    const Bytes second = FileNumbered(2), third = FileNumbered(3);
    for (const auto fault : {Fail, Kill, Garble}) {
        // Each loop goes one step further until a write finishes before its fault is due, and that
        // undisturbed round is tested as well. So the number of steps in ProtectedWrite needn't be
        // known here.
        for (int step = 0, struck = true; struck; ++step) {
            for (int nextStep = 0, struckAgain = true; struckAgain; ++nextStep) {
                SCOPED_TRACE(fmt::format("fault {} at {} and {}", static_cast<int>(fault), step, nextStep));
                Put(kMain, 1);
                struck = FaultyDisk(fault, step).Strikes(folder.path / kMain, second);
                const int safe = std::max(NumberIn(kMain), NumberIn(kMainTemp));
                // A struck write may leave 1 or 2, but one that ran through must leave 2. The
                // second write is held to the same rule, with the safe number against 3.
                ASSERT_THAT(safe, testing::AnyOf(struck ? 1 : 2, 2));
                struckAgain = FaultyDisk(fault, nextStep).Strikes(folder.path / kMain, third);
                ASSERT_THAT(Load(), testing::AnyOf(struckAgain ? safe : 3, 3));
            }
        }
    }
}

TEST_F(SaveFiles, AFullDiskIsReportedAndKeepsTheOnlyGoodCopy) {
    Put(kMain, kDamaged);
    Put(kMainTemp, 1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Keeping the hard limit as it was lets the soft one be raised again afterwards.
    const rlimit full{1000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the oversized write fail with an
    // error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const int loaded = Load();
    Record().onlineTime = 2;
    PlayerDataMgr::SaveData(false);
    // The write must be tried while the limit is still in force.
    SaveFileByThread::Drain();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    // If stderr goes to a file, log lines can hit the limit too and leave its error flag set.
    std::clearerr(stderr);

    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(TakeFaults(), testing::Contains(HasSubstr("could not be saved")));
    EXPECT_EQ(Load(), 1);
}

TEST_F(SaveFiles, AReadOnlyFolderIsReportedAndStillLoads) {
    constexpr uid_t kNobody = 65534;
    Put(kMain, 1);
    fs::permissions(folder.path / kMain, fs::perms(0444));
    fs::permissions(folder.path, fs::perms(0555));
    // Permissions don't stop root.
    const bool isRoot = geteuid() == 0;
    // Just the effective user changes, so the test can become root again below and restore the
    // folder.
    if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "can't give up root";
    EXPECT_EQ(Load(), 1);
    Record().onlineTime = 2;
    PlayerDataMgr::SaveData(false);
    EXPECT_EQ(NumberIn(kMain), 1);
    EXPECT_TRUE(!isRoot || seteuid(0) == 0);
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("could not be saved")));
}

TEST_F(SaveFiles, ASaveTooLargeToReadBackIsAFailedSaveAndKeepsTheLastGoodOne) {
    Play();
    Record().playerInfo->name = std::string(5 << 20, 'z');
    PlayerDataMgr::SaveData(false);
    EXPECT_EQ(NumberIn(kMain), 1);
    EXPECT_EQ(SaveFileByThread::FailingFiles(), std::vector{folder.path / kMain});
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("more than can be read back")));
}

TEST_F(SaveFiles, WritesHoldTheStateAtTheirRequestAndKeepTheirOrder) {
    Play();
    // The backup must hold 2, the number at the time of this request, although the record has
    // moved on to 8 before anyone looks.
    PlayerDataMgr::SaveBackUpdate();
    for (int number = 3; number <= 8; ++number) {
        Record().onlineTime = number;
        PlayerDataMgr::SaveData(false);
    }
    // A record in a chapter that doesn't exist can't be saved, so this request fails and the file
    // keeps its 8.
    Record().curChapterID = 7;
    PlayerDataMgr::SaveData(false);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no chapter 7")));
    EXPECT_EQ(NumberIn(kBackup), 2);
    EXPECT_EQ(NumberIn(kMain), 8);
}

TEST_F(SaveFiles, TheTimersSaveUnlessSavingIsHeldBack) {
    Play();
    Wait(59);
    EXPECT_EQ(NumberIn(kMain), 1);
    // The main file is due between 59 and 139 seconds, the backup between 139 and 141.
    Wait(80);
    EXPECT_EQ(NumberIn(kMain), 2);
    EXPECT_EQ(NumberIn(kBackup), kNone);
    Wait(2);
    EXPECT_EQ(NumberIn(kBackup), 2);

    Record().onlineTime = 3;
    screens::GuideMgr::Instance().isGuideIng = true;
    // This is longer than either timer needs, so each of the two switches must hold the saves back
    // by itself.
    Wait(180);
    screens::GuideMgr::Instance().isGuideIng = false;
    Record().gameComSettingSer->isSaveData = false;
    Wait(180);
    EXPECT_EQ(NumberIn(kMain), 2);
    EXPECT_EQ(NumberIn(kBackup), 2);
}

TEST_F(SaveFiles, QuittingSavesWhatTheQuitHooksLeftAndStampsWhenThePlayerLeft) {
    struct LastWord : Component {
        // A save made before the hooks had run would still hold 2.
        void OnQuit() override { PlayerDataMgr::Record().onlineTime = 3; }
    };
    for (const bool minimised : {false, true}) {
        Play();
        Node::Create("late")->Add<LastWord>();
        GetWorld().SetFocused(!minimised);
        WallClock::Skip(600);
        GetWorld().Quit();
        // Nothing drains the writer here: the write must be finished when Quit returns.
        const auto saved = SerializHelp::DeserializeFileToObj(folder.path / kMain);
        EXPECT_EQ(saved->onlineTime, 3);
        // Losing the focus already counts as leaving, so the 600 seconds before a minimised game
        // quits are time away.
        EXPECT_EQ(saved->playerOfflineTime, minimised ? start : start.AddSeconds(600));
    }
}

TEST_F(SaveFiles, TheSaveOnQuittingIsKnownToHaveFailed) {
    for (const bool blocked : {false, true}) {
        SaveMgr& saves = Play();
        // A folder in the place of the temporary file can't be opened for writing, so the save
        // fails.
        if (blocked) fs::create_directory(folder.path / kMainTemp);
        GetWorld().Quit();
        EXPECT_EQ(saves.UnsavedAtQuit(), blocked);
        EXPECT_EQ(NumberIn(kMain), blocked ? 1 : 2);
        EXPECT_THAT(TakeFaults(), testing::SizeIs(blocked ? 1 : 0));
        fs::remove(folder.path / kMainTemp);
    }
}

TEST_F(SaveFiles, TheOfflineCheckHasTwoThresholdsAndACap) {
    SaveMgr& saves = Play();
    const DateTime longAgo = Record().playerOfflineTime;
    SceneChangeMgr::Instance().isLoading = true;
    PlayerDataMgr::SaveData(true);
    EXPECT_FALSE(saves.CaculeteOfflineTime(300));
    EXPECT_EQ(Record().playerOfflineTime, longAgo);

    SceneChangeMgr::Instance().isLoading = false;
    // The first check after loading needs 30 seconds; 29 fall short but still stamp the time.
    // After that 5 seconds are enough, and 300 are capped at 120.
    EXPECT_FALSE(saves.CaculeteOfflineTime(29));
    EXPECT_EQ(Record().playerOfflineTime, start);
    EXPECT_EQ(saves.CaculeteOfflineTime(5), 5);
    EXPECT_EQ(saves.CaculeteOfflineTime(300), 120);

    WallClock::Skip(-50);
    EXPECT_EQ(saves.GetPlayerOfflineSceonds(), 0);
    // Losing the focus stamps a new leaving time. Counted from the old stamp, the absence would be
    // 40 seconds: 50 back and 90 on.
    GetWorld().SetFocused(false);
    WallClock::Skip(90);
    GetWorld().SetFocused(true);
    const LogCapture log;
    Wait(0.2f);
    EXPECT_TRUE(log.Contains("离线时间:90"));
}

}  // namespace
}  // namespace framework
