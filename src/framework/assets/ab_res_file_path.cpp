/*
 * Builds the packages' path from the device's read-only folder and the build's platform folder
 * name.
 */
#include "framework/assets/ab_res_file_path.h"

#include "build_settings.h"
#include "engine/platform/device.h"

namespace framework {

std::filesystem::path AB_ResFilePath::GetAssetBundleDirPath() {
    return Device::ReadOnlyFolder() / "AllAssetBundles" / build::kPlatformFolder;
}

}  // namespace framework
