/*
 * Starts a game on a package with one broken table, and checks that start-up reports the exact
 * cell and that the save folder stays byte for byte as it was.
 */
#include "build_settings.h"
#include "drive/head_start.h"
#include "engine/assets/library.h"
#include "engine/world/scenes.h"
#include "engine/world/world.h"
#include "framework/assets/ab_res_file_path.h"
#include "framework/startup/game_mgr.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace config {
namespace {

namespace fs = std::filesystem;

// Keyed by relative path with the contents as value, so comparing two results shows files added,
// removed or changed.
std::map<std::string, Bytes> FilesIn(const fs::path& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder)] = ReadFile(entry.path());
    }
    return files;
}

// The record is read only after the tables, so a bad one must stop the game before anything is saved.
TEST(TableStartUp, ABadTableStopsTheGameWithWhereItIsAndLeavesTheSaveAlone) {
    const TempFolder saves, packages;
    app::GameOptions options{.dataDir = saves.path};
    drive::PrepareSave(options, 1, drive::Built::Half);
    const std::map<std::string, Bytes> saved = FilesIn(saves.path);
    // Two empty folders would compare equal and prove nothing.
    ASSERT_FALSE(saved.empty());

    for (const auto& entry : fs::directory_iterator(AB_ResFilePath::GetAssetBundleDirPath())) {
        fs::create_symlink(entry.path(), packages.path / entry.path().filename());
    }
    const std::string table = R"([{"ID": 1, "InitNum": 100}, {"ID": 4, "InitNum": 1.5}])";
    // The entry is a link to the real package. Without removing it first, the write would go
    // through the link and overwrite that package.
    fs::remove(packages.path / "item_1_data");
    WriteFile(packages.path / "item_1_data",
              WritePackage({{"Item_1_Data.text", Bytes(table.begin(), table.end())}}, build::kScrambleKey));

    options.scene.clear();
    {
        // The game is destroyed at the end of this block, so anything written on shutdown is part
        // of the comparison too.
        const app::Game game(options);
        Assets().Mount(packages.path, build::kScrambleKey);
        Scenes().SwitchNow(app::kFirstScene);
        const auto starter = GameMgr::Existing();
        ASSERT_TRUE(starter);
        EXPECT_THAT(starter->startUpError,
                    testing::HasSubstr("Item_1_Data, row 2, column InitNum: Can't assign value '1.5'"));
        // Runs one second of frames, in which a game that had carried on could save.
        for (int frame = 0; frame < 10; ++frame) GetWorld().Update(0.1f);
    }
    EXPECT_TRUE(FilesIn(saves.path) == saved) << "the save was written";
}

}  // namespace
}  // namespace config
