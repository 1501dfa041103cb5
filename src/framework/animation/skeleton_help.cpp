/*
 * Fills in the names, loads the skeleton data and hands it to the skeleton on the same node, then
 * starts a clip if one is named. The world version does this on start and tries once; the panel
 * version does it on waking and can be tried again until it has loaded.
 */
#include "framework/animation/skeleton_help.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/animation/world_skeleton.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"

namespace framework {
namespace {

// Changes both strings in place. The package is lowered first, so "Hero" with no skeleton name
// gives "hero" for both.
void CompleteNames(std::string& package, std::string& skeleton) {
    package = ToLower(package);
    if (skeleton.empty()) skeleton = package;
}

}  // namespace

AssetRef<SkeletonData> LoadSkeletonDataAsset(std::string_view abName, std::string_view assetName) {
    return AssetMgr::Instance().LoadAsset<SkeletonData>(abName, fmt::format("{}{}", assetName, SkeletonData::kSuffix));
}

void SkeletonHelp_Animtion::Bind(Fields& fields) {
    BIND(skeletonAssetBundleName, skeletonAssetName, skeletonName, aniName);
}

void SkeletonHelp_Animtion::InitData() {
    // Set before the checks, so a failed attempt isn't repeated.
    if (std::exchange(isInitData, true)) return;
    skeletonAnimation = node->Get<WorldSkeleton>();
    if (!skeletonAnimation || skeletonAssetBundleName.empty()) return;
    CompleteNames(skeletonAssetBundleName, skeletonAssetName);
    skeletonAnimation->SetData(LoadSkeletonDataAsset(skeletonAssetBundleName, skeletonAssetName));
    // Skin and clip come after the data they are looked up in.
    if (!skeletonName.empty()) skeletonAnimation->SetSkin(skeletonName);
    if (!aniName.empty()) skeletonAnimation->Play(aniName, true);
}

void SkeletonHelp_UIAnim::Bind(Fields& fields) {
    BIND(skeletonAssetBundleName, skeletonAssetName, aniName, loop);
}

void SkeletonHelp_UIAnim::Init() {
    if (isInit) return;
    skeletonGraphic = node->Get<PanelSkeleton>();
    if (!skeletonGraphic) return;
    if (skeletonAssetBundleName.empty())
        return LogError(node->name + ": the skeleton's package name must not be empty");
    CompleteNames(skeletonAssetBundleName, skeletonAssetName);
    LoadSkeletonDataAssetInAssetBundle(skeletonAssetBundleName, skeletonAssetName);
    // Reached only after loading, so an earlier return leaves Init free to run again.
    isInit = true;
}

// Needs skeletonGraphic, which Init finds. Restarts the clip, as the data has been replaced.
void SkeletonHelp_UIAnim::LoadSkeletonDataAssetInAssetBundle(std::string_view ABname, std::string_view name) {
    skeletonGraphic->SetData(LoadSkeletonDataAsset(ABname, name));
    PlayAnimation();
}

void SkeletonHelp_UIAnim::PlayAnimation() {
    if (!aniName.empty()) skeletonGraphic->Play(aniName, loop);
}

}  // namespace framework
