#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "engine/core/bytes.h"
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
    EXPECT_EQ(Device::ReadOnlyFolderOf(program), built);
}

}  // namespace
}  // namespace engine
