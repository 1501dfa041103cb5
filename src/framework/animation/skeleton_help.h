// Components that give the skeleton beside them its data from a package, and start a clip on it.
#pragma once

#include "engine/assets/asset.h"
#include "engine/world/component.h"
#include "namespaces.h"

namespace engine {
class PanelSkeleton;
struct SkeletonData;
class WorldSkeleton;
}  // namespace engine

namespace framework {

/// By the skeleton's plain name. Null, after the asset service's message, if it is missing.
AssetRef<SkeletonData> LoadSkeletonDataAsset(std::string_view abName, std::string_view assetName);

class SkeletonHelp_Animtion : public Component {
public:
    /// Runs once, when the object starts at the latest, even if it fails.
    void InitData();
    void Bind(Fields& fields) override;

    std::string skeletonAssetBundleName;
    /// Empty means the package's name.
    std::string skeletonAssetName;
    Handle<WorldSkeleton> skeletonAnimation;
    /// The skin.
    std::string skeletonName;
    std::string aniName;
    bool isInitData = false;

protected:
    void OnStart() override { InitData(); }
};

class SkeletonHelp_UIAnim : public Component {
public:
    /// Does nothing once it has got as far as loading.
    void Init();
    void PlayAnimation();
    void LoadSkeletonDataAssetInAssetBundle(std::string_view ABname, std::string_view name);
    void Bind(Fields& fields) override;

    std::string skeletonAssetBundleName, skeletonAssetName, aniName;
    bool loop = true;
    Handle<PanelSkeleton> skeletonGraphic;
    bool isInit = false;

protected:
    void OnWake() override { Init(); }
};

}  // namespace framework
