// Where the packages are, and the fixed names among them.
#pragma once

#include <filesystem>

#include "namespaces.h"

namespace framework {

enum class AssetLoadMode { EditorMode, AssetBundleMode };

namespace AB_ResFilePath {

/// Below the read-only data folder.
std::filesystem::path GetAssetBundleDirPath();

/// Where the development source of the tables looks.
inline constexpr const char* jsonGameDatasRootDir = "Assets/AssetBundleRes/JsonDatas/GameDatas";
inline constexpr const char* LanguageSuffix = ".txt";

}  // namespace AB_ResFilePath

namespace ShareAssetABName {

inline constexpr const char* shaders = "shaders";
inline constexpr const char* sharetextures = "sharetextures";
inline constexpr const char* materials = "materials";

}  // namespace ShareAssetABName
}  // namespace framework
