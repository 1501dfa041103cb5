/*
 * Exercises how the game starts, changes chapter, saves and stops, and what it tells the player
 * when one of these fails. Some tests drive the game inside the test process through the fixtures;
 * others run the built driver through a shell and judge it by its exit status, its captured words
 * and the saves it leaves. Steps build on the state that earlier ones left in the folders, so
 * their order matters: a pending save is drained before its file is looked at, and expected faults
 * are cleared once checked.
 */
#include <thread>

#include "app/stop_box.h"
#include "build_settings.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/catalogue/customer_model.h"
#include "engine/assets/library.h"
#include "engine/core/clock.h"
#include "engine/core/parse.h"
#include "engine/core/stop.h"
#include "engine/text/text.h"
#include "engine/ui/groups.h"
#include "engine/world/scenes.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/tip_panel.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/save_file_by_thread.h"
#include "framework/startup/loading_panel.h"
#include "framework/startup/scene_change_mgr.h"
#include "support/game_test.h"

namespace drive {
namespace {

using namespace framework;
using StartUp = PlayTest;
using Tips = GameTest;
using Saving = GameTest;

/// Runs the driver on `folder` with nothing to do: its exit status, and what it said.
std::pair<int, std::string> RunSecondCopy(const std::filesystem::path& folder, const std::filesystem::path& said) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "drive";
    // Input is empty, so the driver meets the end of its commands at once, and only its error
    // stream is kept. The paths stand in single quotes for the shell and so must hold none
    // themselves.
    const std::string line = fmt::format("'{}' --data-dir '{}' </dev/null >/dev/null 2>'{}'", program.string(),
                                         folder.string(), said.string());
    // On Linux this is a wait status and not the plain exit code: an exit with 1 comes back as
    // 256. Compare it only with 0.
    const int status = std::system(line.c_str());
    return {status, ReadTextFile(said)};
}

TEST_F(StartUp, ASecondCopyOnTheSameSavesSaysSoAndStopsWithoutTouchingThem) {
    Start();
    const TempFolder elsewhere;
    const std::filesystem::path said = elsewhere.path / "said";
    // A save still on its way would change the file's time by itself, and the second copy would
    // get the blame.
    SaveFileByThread::Drain();
    const auto saves = std::filesystem::last_write_time(folder.path / "PlayerData.data");
    const auto [status, words] = RunSecondCopy(folder.path, said);
    EXPECT_NE(status, 0);
    EXPECT_THAT(words, testing::HasSubstr("already running with its saves in"));
    EXPECT_EQ(std::filesystem::last_write_time(folder.path / "PlayerData.data"), saves);
    Quit();
    // The same command on the same folder now succeeds, which shows that the refusal above came
    // from the running game and not from the folder.
    EXPECT_EQ(RunSecondCopy(folder.path, said).first, 0);
}

TEST_F(StartUp, NoStrayFileKeepsTheGameOutAndAMovedFolderLetsNoSecondCopyIn) {
    namespace fs = std::filesystem;
    const fs::path lock = folder.path / ".lock";
    const TempFolder elsewhere;
    const fs::path said = elsewhere.path / "said", moved = elsewhere.path / "moved";
    // As an older copy of the game, or anyone, may have left them.
    const auto starts = [&] {
        const auto [status, words] = RunSecondCopy(folder.path, said);
        EXPECT_EQ(status, 0) << words;
    };
    fs::create_directory(lock);
    starts();
    fs::remove(lock);
    // With no such target the link dangles: the name is taken, though fs::exists would say that
    // nothing is there.
    fs::create_symlink("/nowhere", lock);
    starts();

    Start();
    // Neither deleting the lock's name nor, below, renaming the whole folder may let a second copy
    // in, so the refusal can't rest on that name or path alone.
    fs::remove(lock);
    EXPECT_THAT(RunSecondCopy(folder.path, said).second, testing::HasSubstr("already running"));
    fs::rename(folder.path, moved);
    EXPECT_THAT(RunSecondCopy(moved, said).second, testing::HasSubstr("already running"));
    // Where the folder stood, a second copy may start afresh: the first must keep out of it.
    fs::create_directory(folder.path);
    PlayerDataMgr::SaveData(false);
    SaveFileByThread::Drain();
    EXPECT_TRUE(fs::is_empty(folder.path));
    EXPECT_THAT(Faults(), testing::Contains(testing::HasSubstr("was moved or replaced")));
    ClearFaults();
    fs::remove(folder.path);
    // Once its folder is back at the old path, the same running game has to save again without a
    // restart.
    fs::rename(moved, folder.path);
    PlayerDataMgr::SaveData(false);
    SaveFileByThread::Drain();
    EXPECT_THAT(Faults(), testing::IsEmpty());
}

TEST_F(StartUp, TravelsToTheOtherChapterAndComesBackToItAfterARestart) {
    Start();
    WaitUntil([] { return Scenes().Current() == "Main1" && !SceneChangeMgr::Instance().isLoading; });

    SceneChangeMgr& chapters = SceneChangeMgr::Instance();
    // 1 is the chapter the game is in already, and 0 and 3 are none it can enter. A refused call
    // must leave both flags down, or the real change below would start from a half-begun one.
    for (const int refused : {0, 1, 3}) chapters.EnterLoadIng(refused);
    EXPECT_FALSE(chapters.isLoading || chapters.isResetData);

    // Each event adds the chapter that is current as it fires. "12" therefore means exactly two
    // events, the first while the game was still in chapter 1 and the second when it was in 2; the
    // string doesn't tell which key came first.
    std::string heard;
    for (const EventKey key : {EventKey::RecycleAllCBBData, EventKey::ChapterChange}) {
        Events().RegisterEvent(key, chapters,
                               [&](auto&) { heard += std::to_string(PlayerDataMgr::ResolveChapter(-1)); });
    }
    // Put up beforehand, so that the check on InputBlock below shows that the change of chapter
    // clears a mask left standing.
    UICommonUtil::SetMaskShow(true);
    chapters.EnterLoadIng(2);
    EXPECT_EQ(heard, "12");
    EXPECT_FALSE(InputBlock::IsAnyHeld());
    EXPECT_TRUE(UIMgr::GetUI<LoadingPanel>()->changeChapterObj->IsActiveInTree());
    WaitUntil([] { return !UIMgr::IsShowing<LoadingPanel>(); });
    EXPECT_EQ(Scenes().Current(), "Main2");
    EXPECT_EQ(UIPanelManager::Instance().GetDicShowingUIByLayouts({UILevel::View, UILevel::Dialog}), 0);

    // Starts again on the saves of the run above, which must bring up chapter 2 with no command to
    // go there.
    Start();
    Wait(0.5);
    EXPECT_THAT(UIMgr::GetUI<LoadingPanel>()->progress_text->GetText(), testing::EndsWith("%"));
    WaitUntil([] { return Scenes().Current() == "Main2"; });
}

// Otherwise the frame that shows the restaurant reads every one of them.
TEST_F(StartUp, TheStaffAndCustomersAreReadBehindTheLoadingScreenAndLetGoOnceIn) {
    Start();
    Do("skip-tutorial");
    Do("fill");
    // EnterLoadIng refuses the chapter the game is in, so it goes to 2 first to have a real entry
    // into 1.
    Do("chapter 2");
    SceneChangeMgr& chapters = SceneChangeMgr::Instance();
    chapters.EnterLoadIng(1);
    Wait(0.1);
    const std::vector<std::string> ahead = chapters.TemplatesMadeOnEntry();
    // all_of is true for an empty list, so without this the wait below would end at once and prove
    // nothing.
    ASSERT_GT(ahead.size(), 20u);
    WaitUntil([&] {
        return std::ranges::all_of(ahead, [](const std::string& name) {
            return AssetMgr::Instance().GetAssetBundCache(engine::ToLower(name)) != nullptr;
        });
    });
    // Everything is cached while the loading scene is still the current one, so the reading came
    // before the restaurant and not with it.
    EXPECT_EQ(Scenes().Current(), "Loading");

    WaitUntil([] { return !UIMgr::IsShowing<LoadingPanel>(); });
    // Looks go to their pools and close their packages; the staff keep theirs, as they did before.
    for (const customers::CustomerModelPtr& kind : customers::CustomerLogic::unlockNewCNs()) {
        // The cache is asked by lower-case name, as in the wait above. With the path's own
        // capitals the lookup could miss, and this check would pass for a package still held.
        EXPECT_FALSE(AssetMgr::Instance().GetAssetBundCache(engine::ToLower(kind->cnTab->Path))) << kind->cnTab->Path;
    }
}

// At a low frame rate, or sped up, the bar can fill before every look is read; none is then held after.
TEST_F(StartUp, WhatIsLeftToReadAheadWhenTheChapterIsInIsNotHeldOnTo) {
    Start();
    Do("skip-tutorial");
    Do("fill");
    Do("chapter 2");
    Time::SetScale(10);
    SceneChangeMgr::Instance().EnterLoadIng(1);
    WaitUntil([] { return !UIMgr::IsShowing<LoadingPanel>(); });
    Time::SetScale(1);
    // Gives reads that were still under way when the loading screen went time to finish and be let
    // go.
    Wait(2);
    for (const customers::CustomerModelPtr& kind : customers::CustomerLogic::unlockNewCNs()) {
        EXPECT_FALSE(AssetMgr::Instance().GetAssetBundCache(engine::ToLower(kind->cnTab->Path))) << kind->cnTab->Path;
    }
}

TEST_F(Tips, ASecondTipStartsTheTimeAgainEvenAsTheFirstCloses) {
    // A tip must still be up 1.9 seconds after it is shown and gone after 2.5. With a gap of 1.0
    // the check comes 2.9 seconds after the first tip, when that one's time would be over, so only
    // a fresh start keeps it up. With 2.4 the second tip comes just as the first is on its way
    // out, and has to bring the alpha back to 1.
    for (const double gap : {1.0, 2.4}) {
        TipCommonTool::Instance().ShowTip("first");
        Wait(gap);
        TipCommonTool::Instance().ShowTip("second");
        Wait(1.9);
        const auto tip = UIMgr::GetUI<TipPanel>();
        EXPECT_TRUE(tip->node->IsActive() && tip->canvas->alpha == 1) << gap;
        EXPECT_EQ(tip->tip_text->GetText(), "second");
        Wait(0.6);
        EXPECT_FALSE(tip->node->IsActive());
    }
}

TEST_F(Saving, AFailedSaveIsToldInThePlayersLanguageKeepsTheLastGoodOneAndIsTriedAgainSoon) {
    namespace fs = std::filesystem;
    const fs::path main = folder.path / "PlayerData.data", blocked = folder.path / "PlayerDataTemp.data";
    Do("language 10");
    // `good` and `written` have to describe a finished save, or the comparisons below would catch
    // the end of an earlier one.
    SaveFileByThread::Drain();
    const Bytes good = ReadFile(main);
    const auto written = fs::last_write_time(main);
    // Gives an empty string while no tip shows, so a missing tip fails the comparison instead of
    // being read through a null panel.
    const auto tip = [] {
        const auto panel = UIMgr::GetUI<TipPanel>();
        return panel && panel->node->IsActive() ? panel->tip_text->GetText() : std::string();
    };
    // Nothing can be written where a folder stands.
    fs::create_directory(blocked);
    PlayerDataMgr::SaveData(false);
    SaveFileByThread::Drain();
    Wait(1.5);
    EXPECT_EQ(tip(),
              "Das Spiel konnte nicht gespeichert werden. Ist der Speicher voll? Gleich folgt ein neuer Versuch.");
    // Blocking the temporary file is enough to make the save fail, and the main file must come out
    // of that byte for byte as it was.
    EXPECT_EQ(ReadFile(main), good);
    EXPECT_THAT(Faults(), testing::Contains(testing::HasSubstr("could not be saved")));
    ClearFaults();

    fs::remove(blocked);
    // Beyond the file system's grain of time, which frames at full speed could fall within.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Long before the next save, a minute after the last.
    Wait(11);
    SaveFileByThread::Drain();
    // The test asks for no save after the folder is gone, so a new time on the file comes from the
    // game's own second try.
    EXPECT_NE(fs::last_write_time(main), written);
}

TEST_F(Saving, ASaveThatFailsAtQuitStopsTheGameSayingSo) {
    namespace fs = std::filesystem;
    const fs::path main = folder.path / "PlayerData.data", blocked = folder.path / "PlayerDataTemp.data";
    SaveFileByThread::Drain();
    const Bytes good = ReadFile(main);
    fs::create_directory(blocked);
    try {
        Player().Quit();
        // Reached only if Quit returns. It has to throw instead, and anything other than a
        // StopError leaves the try block uncaught and fails the test as well.
        ADD_FAILURE() << "quit as if saved";
    } catch (const StopError& error) {
        EXPECT_EQ(error.Why(), Stop::NotSaved);
    }
    EXPECT_EQ(ReadFile(main), good);
    EXPECT_THAT(Faults(), testing::Contains(testing::HasSubstr("could not be saved")));
    ClearFaults();
    fs::remove(blocked);
}

// The player's language is in their saves, or else the device's; English only when neither's texts can be read.
TEST_F(StartUp, TheBoxThatStopsTheGameSpeaksThePlayersLanguage) {
    using testing::AllOf;
    using testing::HasSubstr;
    const StopError running("running", Stop::AlreadyRunning, "/home/ana/saves"),
        damaged("damaged", Stop::FilesDamaged, "mainpanel"), unsaved("unsaved", Stop::NotSaved, ""),
        changed("changed", Stop::FilesChanged, ""), unusable("unusable", Stop::FolderUnusable, "/x");
    const Error other("the sky fell");
    // The driver's language command takes the settings list's index: French is 5, German 10.
    const struct {
        // Driver command that puts a language into the saves before the box is asked for. Empty
        // means no saves at all, so that the device's locale decides.
        const char* chosen;
        const char* locale;
        // Refers to the errors declared above, which must outlive the table.
        const std::exception& error;
        // A plain string in a row becomes a matcher for the whole text, while HasSubstr accepts
        // any text around it.
        testing::Matcher<std::string> said;
    } cases[] = {
        {"language 5", "en_US", running, AllOf(HasSubstr("Le jeu est déjà lancé"), HasSubstr("/home/ana/saves"))},
        {"", "ja_JP", damaged, AllOf(HasSubstr("ゲームのファイル"), HasSubstr("mainpanel"))},
        {"", "en_GB", unsaved, HasSubstr("could not be saved as it closed")},
        {"language 10", "ko_KR", other, "Das Spiel musste anhalten: the sky fell"},
        {"", "th_TH", changed, HasSubstr("ไฟล์ของเกมเปลี่ยนไป")},
        {"", "pt_BR", unusable, AllOf(HasSubstr("O jogo não consegue"), HasSubstr("/x"))},
    };
    for (const auto& [chosen, locale, error, said] : cases) {
        SCOPED_TRACE(locale);
        // Without this a language chosen in one row would still be in the saves for the next: the
        // French of the first would answer for the Japanese device of the second.
        std::filesystem::remove_all(folder.path);
        options.locale = locale;
        if (*chosen) {
            Start();
            Do(chosen);
            // Leaves the choice in the saves and no game running, so the text below has to find
            // the language in the folder.
            Quit();
        }
        // If no text comes back, "none" stands in for it, which matches no row.
        EXPECT_THAT(app::StopBoxText(error, options).value_or("none"), said);
    }
}

namespace fs = std::filesystem;

const fs::path& Built() {
    static const fs::path built = fs::read_symlink("/proc/self/exe").parent_path();
    return built;
}

const fs::path& Shipped() {
    static const fs::path shipped = Built() / "data/AllAssetBundles" / build::kPlatformFolder;
    return shipped;
}

/// A copy of the driver in `copy`, which finds its data beside it: the shipped packages but `own`, which is left for
/// the test to write. The folder of its packages.
fs::path CopyOfTheGame(const TempFolder& copy, std::string_view own) {
    const fs::path packages = copy.path / "data/AllAssetBundles" / build::kPlatformFolder;
    fs::create_directories(packages);
    // Copied and not linked, because a linked program that resolves its own path ends up in the
    // folder of the original, beside the undamaged packages.
    fs::copy_file(Built() / "drive", copy.path / "drive");
    for (const auto& entry : fs::directory_iterator(Shipped())) {
        // Links save copying every package, but writing to one would change the shipped file
        // itself. That is why the package a test means to alter is left out here.
        if (entry.path().filename() != own) fs::create_symlink(entry.path(), packages / entry.path().filename());
    }
    return packages;
}

TEST(ShippedPackages, OneMissingOrDamagedStopsTheGameAndSaysWhich) {
    // Inside, an entry's own bytes: its package opens, and only reading the entry finds out.
    enum class Damage { Missing, CutShort, Garbled, Inside, Older };
    const struct {
        const char* package;
        Damage damage;
        const char* said;
    } cases[] = {
        {"builtin", Damage::Missing, "builtin is missing"},
        {"loadingpanel", Damage::CutShort, "loadingpanel has been changed"},
        {"mainpanel", Damage::Garbled, "mainpanel is damaged"},
        {"mainpanel", Damage::Inside, "files are damaged (mainpanel.nodes in the package mainpanel is damaged)"},
        {build::kPlatformFolder, Damage::Missing, "there is no package"},
        {build::kPlatformFolder, Damage::Older, "files are from an older version of it"}};
    for (const auto& [package, damage, said] : cases) {
        SCOPED_TRACE(package);
        const TempFolder copy;
        const fs::path packages = CopyOfTheGame(copy, package);
        Bytes bytes = ReadFile(Shipped() / package);
        // What remains is intact as far as it goes; only the length and the missing end give it
        // away.
        if (damage == Damage::CutShort) bytes.resize(bytes.size() / 2);
        // The directory at the end of the file says where everything is.
        if (damage == Damage::Garbled) std::fill(bytes.end() - 64, bytes.end(), 0x5a);
        // Overwrites 64 bytes from the middle on, bytes 500 to 563 in a package of 1000, and
        // leaves the directory at the end readable. The row's message holds only while the middle
        // falls within mainpanel.nodes.
        if (damage == Damage::Inside)
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), 64, 0x5a);
        // A manifest as it was before it listed the packages.
        if (damage == Damage::Older) bytes = WritePackage({{"AssetBundleManifest.text", {}}}, build::kScrambleKey);
        // CopyOfTheGame has left this package out, so for Missing there is nothing more to do.
        if (damage != Damage::Missing) WriteFile(packages / package, bytes);

        // The wait keeps the game going long enough to reach a damaged entry. A pipeline's status
        // is that of its last command, here the driver.
        const std::string line =
            fmt::format("echo 'wait 5' | '{}' --data-dir '{}' >'{}' 2>&1", (copy.path / "drive").string(),
                        (copy.path / "saves").string(), (copy.path / "said").string());
        EXPECT_NE(std::system(line.c_str()), 0);
        EXPECT_THAT(ReadTextFile(copy.path / "said"), testing::HasSubstr(said));
        // Damage inside an entry shows only once the game is under way and may have saved. The
        // other kinds must stop it before it writes anything.
        if (damage != Damage::Inside) {
            EXPECT_FALSE(fs::exists(copy.path / "saves/PlayerData.data")) << "it began a game";
        }
    }
}

// As installing over the running game does. The CJK face is open, in Chinese, and the change to Japanese uses it.
TEST(ShippedPackages, OneChangedOrEmptiedBeneathTheRunningGameStopsItWithAMessageAndASave) {
    const std::string changed = "the game's files changed while it ran";
    const struct {
        const char* package;
        // Shell command run in the folder of the packages. cp and > write into the file that is
        // there, so a game that holds it open meets the new bytes, whereas rm only takes the name
        // away. The second typefaces row keeps the first 17000000 bytes as they were and puts
        // other bytes after them.
        const char* change;
        // Commands that make the game read the changed package. They are pasted in as printf's
        // format, which turns each \\n of the table into a line break, so a percent sign here
        // would be taken for a conversion.
        const char* then;
        std::string said;
    } cases[] = {
        {"typefaces", "cp harbour typefaces", "language 6", changed},
        {"typefaces", "head -c 17000000 typefaces >../half && cat ../half harbour harbour >typefaces", "language 6",
         changed},
        // Kept open since the restaurant loaded.
        {"particles", ": >particles", "fill\\nwait 5", changed},
        {"c2_cast", ": >c2_cast", "chapter 2", "the game's files are damaged (c2_cast has been changed)"},
        {"publicizepanel", "rm publicizepanel", "show PublicizePanel",
         "the game's files are damaged (publicizepanel is missing)"},
    };
    for (const auto& [package, change, then, said] : cases) {
        SCOPED_TRACE(change);
        const TempFolder copy;
        const fs::path packages = CopyOfTheGame(copy, package);
        // A real copy, since through a link the row's command would overwrite the shipped package.
        fs::copy_file(Shipped() / package, packages / package);

        const std::string at = copy.path.string();
        // The braces group the shell commands whose output is the driver's input. The loop holds
        // the change back until the screenshot has bytes in it, which proves that the game is up
        // and has worked through the lines before. `changed` is touched only if the change
        // succeeded, and the row's own commands follow after that.
        const std::string line = fmt::format(
            "{{ echo skip-tutorial; echo 'language 0'; echo 'wait 1'; echo 'shot {0}/ready.png'; "
            "while [ ! -s '{0}/ready.png' ]; do sleep 0.05; done; "
            "(cd '{1}' && {2}) && touch '{0}/changed'; printf '{3}\\nwait 1\\n'; }} | "
            "'{0}/drive' --data-dir '{0}/saves' >'{0}/said' 2>&1",
            at, packages.string(), change, then);
        EXPECT_NE(std::system(line.c_str()), 0);
        EXPECT_THAT(ReadTextFile(copy.path / "said"), testing::HasSubstr(said));
        // Without the marker the row's change never took place, and reading the marker's time
        // below would throw.
        ASSERT_TRUE(fs::exists(copy.path / "changed"));
        // A save from before the change doesn't count. Equal times pass, as both files may fall
        // within one grain of the file system's clock.
        EXPECT_GE(fs::last_write_time(copy.path / "saves/PlayerData.data"), fs::last_write_time(copy.path / "changed"))
            << "it didn't save";
    }
}

}  // namespace
}  // namespace drive
