// Loads assets and objects by package and name, and counts the references to each open package.
// A load that fails logs why, records a fault and gives nothing.
#pragma once

#include <set>

#include "engine/assets/package.h"
#include "framework/assets/ab_res_file_path.h"
#include "framework/base/singleton.h"

namespace engine {
struct Sprite;
class Template;
}  // namespace engine

namespace framework {

/// One open package.
class AssetBundleCache {
public:
    explicit AssetBundleCache(std::shared_ptr<Package> bundle) : Bundle(std::move(bundle)) {}

    void AddRefenceCount() { ++refenceCount; }
    /// True if that closed the package.
    bool Unload(bool unloadAllLoadedObj, bool forceUnload);

    /// Keeps what was loaded in memory while the package is open, so that asking again is only a lookup.
    template <class T>
    AssetRef<T> Load(std::string_view assetName) {
        AssetRef<T> asset = Bundle->Load<T>(assetName);
        if (asset) loaded.insert(asset);
        return asset;
    }

    int refenceCount = 1;
    std::shared_ptr<Package> Bundle;

private:
    std::set<AssetRef<Asset>> loaded;
};

class AssetMgr : public Singleton<AssetMgr> {
public:
    void Init(AssetLoadMode LoadMode);

    /// Each of these takes one more reference to the package, whose name may be in any case.
    template <class T>
    AssetRef<T> LoadAsset(std::string_view abName, std::string_view assetName) {
        AssetBundleCache* cache = GetAssetBundle(abName);
        return cache ? LoadFrom<T>(*cache, assetName, fmt::format("{}:{}", abName, assetName)) : nullptr;
    }
    template <class T>
    std::vector<AssetRef<T>> LoadAllAssets(std::string_view abName) {
        AssetBundleCache* cache = GetAssetBundle(abName);
        if (!cache) ReportMissing(abName);
        return cache ? LoadAllFrom<T>(*cache) : std::vector<AssetRef<T>>();
    }
    AssetRef<Sprite> LoadTexture(std::string_view abName, std::string_view textureName);
    std::map<std::string, AssetRef<Sprite>> LoadAllTexture(std::string_view abName);
    /// A new object at the scene's root, from the package called like the template.
    Handle<Node> LoadGameobj(std::string_view templateName);
    Handle<Node> LoadGameobjFromPool(std::string_view templateName);

    /// Gives back one reference, or all. Assets still in use stay valid either way.
    void UnloadAsset(std::string_view abName, bool unloadAllLoadedAssets = false, bool forceUnload = false);

    /// These call back two frames later. A second request for something still pending is ignored.
    void LoadTextureAsync(std::string abName, std::string textureName, std::function<void(AssetRef<Sprite>)> callback);
    void LoadAllTextureAsync(std::string abName, std::function<void(std::vector<AssetRef<Sprite>>)> callback);
    template <class T>
    void LoadAssetAsync(std::string abName, std::string assetName, std::function<void(AssetRef<T>)> callback) {
        LoadLater(abName, assetName, [=](AssetBundleCache& cache) {
            const AssetRef<T> asset = cache.Load<T>(assetName);
            if (asset) callback(asset);
            return asset != nullptr;
        });
    }

    /// By its exact name, with one more reference; null if it can't be opened.
    AssetBundleCache* LoadAssetBundle(const std::string& abName);
    AssetBundleCache* GetAssetBundCache(const std::string& abName);
    void RemoveAssetBundCache(const std::string& abName);

private:
    /// False if it found nothing to hand over.
    using Delivery = std::function<bool(AssetBundleCache&)>;

    template <class T>
    static AssetRef<T> LoadFrom(AssetBundleCache& cache, std::string_view assetName, std::string_view label) {
        AssetRef<T> asset;
        Guarded([&] { asset = cache.Load<T>(assetName); });
        if (!asset) ReportMissing(label);
        return asset;
    }
    template <class T>
    static std::vector<AssetRef<T>> LoadAllFrom(AssetBundleCache& cache) {
        std::vector<AssetRef<T>> assets;
        for (const std::string& name : cache.Bundle->Names(T::kExtension)) {
            Guarded([&] { assets.push_back(cache.Load<T>(name)); });
        }
        return assets;
    }
    static void ReportMissing(std::string_view label);

    AssetBundleCache* GetAssetBundle(std::string_view abName);
    AssetBundleCache* Open(const std::string& abName);
    AssetRef<Template> LoadTemplate(std::string_view templateName);
    void LoadLater(std::string_view abName, std::string_view assetName, Delivery deliver);
    Routine Deliver(std::string abName, std::string key, Delivery deliver);

    std::map<std::string, AssetBundleCache> assetBundleCachesDic;
    std::set<std::string> pendingLoads;
    std::vector<AssetRef<Sprite>> sharedTextures;
};

}  // namespace framework
