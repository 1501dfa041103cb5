/*
 * Checks where the game looks for its read-only data and how it refuses a folder it can't write
 * to. Both tests work on real files in temporary folders, changing the folder step by step and
 * asking the device again. Refusals come as exceptions, and their texts are checked because the
 * player has to act on them.
 */
#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include "engine/core/bytes.h"
#include "engine/core/service.h"
#include "engine/core/stop.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

TEST(ReadOnlyFolder, IsBesideABuiltProgramOrInTheShareFolderOfAnInstalledOne) {
    const TempFolder prefix;
    const fs::path program = prefix.path / "bin", built = program / "data",
                   installed = prefix.path / "share/games/second-helping";
    fs::create_directories(program);
    try {
        Device::ReadOnlyFolderOf(program);
        ADD_FAILURE() << "found data where there is none";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr(built.string()), HasSubstr(installed.string())));
    }

    fs::create_directories(installed);
    EXPECT_EQ(Device::ReadOnlyFolderOf(program), installed);
    WriteFile(built, {});
    EXPECT_EQ(Device::ReadOnlyFolderOf(program), installed) << "a file named data is no folder of packages";
    fs::remove(built);
    fs::create_directories(built);
    // With both folders present, the one beside the program wins.
    EXPECT_EQ(Device::ReadOnlyFolderOf(program), built);
}

// Whether a stray .lock is there or not, the game says what to do rather than start and lose what is played.
TEST(WritableFolder, OneThatCantBeWrittenKeepsTheGameOutAndSaysWhatToDo) {
    constexpr uid_t kNobody = 65534;
    for (const bool strayLock : {false, true}) {
        const TempFolder folder;
        if (strayLock) WriteFile(folder.path / ".lock", {});
        // Comes after the stray file is written, since from here on nothing can be created in the
        // folder.
        fs::permissions(folder.path, fs::perms(0555));
        // Permissions don't stop root.
        const bool isRoot = geteuid() == 0;
        // Only the effective user changes, so the process can take root back below.
        if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "can't give up root";
        try {
            Device::SetWritableFolder(folder.path);
            Device::LockWritableFolder();
            ADD_FAILURE() << "locked a folder that can't be written";
        } catch (const StopError& error) {
            EXPECT_EQ(error.Why(), Stop::FolderUnusable);
            EXPECT_EQ(error.Detail(), folder.path.string());
            EXPECT_THAT(error.what(), HasSubstr("--data-dir"));
        }
        ResetServices();
        // Root comes back before the permissions do, because only a folder's owner or root may
        // change them, and here root made the folder.
        EXPECT_TRUE(!isRoot || seteuid(0) == 0);
        fs::permissions(folder.path, fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace engine
