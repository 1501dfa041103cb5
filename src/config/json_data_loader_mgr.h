// Loads every table at start-up. A table that is missing or wrong is an Error that says where.
#pragma once

#include "framework/assets/ab_res_file_path.h"
#include "framework/base/singleton.h"

namespace config {

class LocalJsonDataLoader {
public:
    /// One package open at a time, and none afterwards.
    void LoadInAssetBundle();
    /// From loose files below the working folder, for trying values out.
    void LoadInEditor();
};

class JsonDataLoaderMgr : public Singleton<JsonDataLoaderMgr> {
public:
    void LoadGameData(AssetLoadMode mode = AssetLoadMode::AssetBundleMode);
};

/// Refuses constants whose arrays are shorter than their readers assume.
void CheckAppConst();

}  // namespace config
