/*
 * Opens packages on request, keeps each in a cache entry with a reference count, and loads assets
 * out of it. Direct loads go through GetAssetBundle and delayed ones through LoadLater and
 * Deliver; both lower the package name first, because the cache matches it exactly. Both reach
 * Open, which takes a reference for UnloadAsset to give back. Giving back the last one closes the
 * package and drops its entry.
 */
#include "framework/assets/asset_mgr.h"

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/core/parse.h"
#include "engine/render/texture.h"
#include "framework/assets/pool_mgr.h"

namespace framework {

// The count is compared before it goes down. With two references the first call sees 2, leaves 1
// and returns false; the second sees 1 and closes the package. A forced call ignores the count.
bool AssetBundleCache::Unload(bool /*unloadAllLoadedObj*/, bool forceUnload) {
    if (!Bundle || (!forceUnload && refenceCount-- != 1)) return false;
    // Assets are shared, so whatever is still on show outlives this either way.
    loaded.clear();
    Bundle.reset();
    return true;
}

void AssetMgr::Init(AssetLoadMode LoadMode) {
    if (LoadMode != AssetLoadMode::AssetBundleMode) return;
    std::shared_ptr<Package> manifest;
    if (Assets().Has(build::kPlatformFolder)) Guarded([&] { manifest = Assets().Open(build::kPlatformFolder); });

    // Shaders and materials are part of the program, so their packages hold only a note that says so.
    LoadAllAssets<TextAsset>(ShareAssetABName::shaders);
    // Opened past the cache, so there is no reference to give back, and sharedTextures keeps the
    // sprites.
    Guarded([&] { sharedTextures = Assets().Open(ShareAssetABName::sharetextures)->LoadAll<Sprite>(); });
    LoadAllAssets<TextAsset>(ShareAssetABName::materials);
}

AssetRef<Sprite> AssetMgr::LoadTexture(std::string_view abName, std::string_view textureName) {
    AssetRef<Sprite> sprite;
    if (AssetBundleCache* cache = GetAssetBundle(abName)) Guarded([&] { sprite = cache->Load<Sprite>(textureName); });
    if (!sprite) ReportFault(fmt::format("there is no sprite {}/{}", abName, textureName));
    return sprite;
}

std::map<std::string, AssetRef<Sprite>> AssetMgr::LoadAllTexture(std::string_view abName) {
    std::map<std::string, AssetRef<Sprite>> sprites;
    // If two sprites share a name, the later one replaces the earlier.
    for (const AssetRef<Sprite>& sprite : LoadAllAssets<Sprite>(abName)) sprites[sprite->name] = sprite;
    return sprites;
}

// Only the package name is lowered: "Shop" opens the package "shop" but asks it for "Shop".
AssetRef<Template> AssetMgr::LoadTemplate(std::string_view templateName) {
    AssetBundleCache* cache = GetAssetBundle(templateName);
    return cache ? LoadFrom<Template>(*cache, templateName, templateName) : nullptr;
}

Handle<Node> AssetMgr::LoadGameobj(std::string_view templateName) {
    const AssetRef<Template> source = LoadTemplate(templateName);
    return source ? Instantiate(source) : nullptr;
}

Handle<Node> AssetMgr::LoadGameobjFromPool(std::string_view templateName) {
    PoolMgr& pools = PoolMgr::Instance();
    if (!pools.SpawnPool().Has(templateName)) {
        if (const AssetRef<Template> source = LoadTemplate(templateName)) pools.CreatePool(source);
        // Gives back the reference LoadTemplate took, whether or not the template was found. The
        // check avoids the error UnloadAsset would log if the package never opened.
        if (assetBundleCachesDic.contains(ToLower(templateName))) UnloadAsset(templateName, false, false);
    }
    return pools.SpawnPool().Spawn(templateName);
}

void AssetMgr::UnloadAsset(std::string_view abName, bool unloadAllLoadedAssets, bool forceUnload) {
    const std::string name = ToLower(abName);
    AssetBundleCache* cache = GetAssetBundCache(name);
    if (cache && cache->Unload(unloadAllLoadedAssets, forceUnload)) RemoveAssetBundCache(name);
}

void AssetMgr::LoadTextureAsync(std::string abName, std::string textureName,
                                std::function<void(AssetRef<Sprite>)> callback) {
    LoadAssetAsync<Sprite>(std::move(abName), std::move(textureName), std::move(callback));
}

void AssetMgr::LoadAllTextureAsync(std::string abName, std::function<void(std::vector<AssetRef<Sprite>>)> callback) {
    LoadLater(abName, "", [callback](AssetBundleCache& cache) {
        const auto sprites = LoadAllFrom<Sprite>(cache);
        // An empty list counts as a failure: the callback isn't called and Deliver logs an error.
        if (!sprites.empty()) callback(sprites);
        return !sprites.empty();
    });
}

void AssetMgr::LoadLater(std::string_view abName, std::string_view assetName, Delivery deliver) {
    const std::string name = ToLower(abName), key = name + std::string(assetName);
    // "UI" and "Coin" give the key "uiCoin". While it is pending, another request with that key is
    // dropped along with its callback, even for another type of asset.
    if (pendingLoads.insert(key).second) Run(Deliver(name, key, std::move(deliver)));
}

// The strings are taken by value so that the coroutine has its own copies across the waits.
Routine AssetMgr::Deliver(std::string abName, std::string key, Delivery deliver) {
    co_await NextFrame();
    if (!Open(abName)) {
        LogError("加载" + abName + "出错!!");
        pendingLoads.erase(key);
        co_return;
    }
    co_await NextFrame();
    // Released before delivery, so that the callback may ask for the same asset again.
    pendingLoads.erase(key);
    // Looked up afresh, since the package may have been unloaded during the wait.
    AssetBundleCache* cache = GetAssetBundCache(abName);
    if (!cache || !deliver(*cache)) LogError("加载" + key + "出错，不进入回调！");
}

AssetBundleCache* AssetMgr::Open(const std::string& abName) {
    if (const auto cached = assetBundleCachesDic.find(abName); cached != assetBundleCachesDic.end()) {
        cached->second.AddRefenceCount();
        return &cached->second;
    }
    AssetBundleCache* opened = nullptr;
    // A new entry starts with a count of 1, so it needs no AddRefenceCount. Map entries don't
    // move, so the pointer holds until this one is erased.
    Guarded([&] { opened = &assetBundleCachesDic.emplace(abName, Assets().Open(abName)).first->second; });
    return opened;
}

AssetBundleCache* AssetMgr::LoadAssetBundle(const std::string& abName) {
    AssetBundleCache* cache = Open(abName);
    if (!cache) LogError("加载 " + abName + " 出错！");
    return cache;
}

AssetBundleCache* AssetMgr::GetAssetBundle(std::string_view abName) {
    return LoadAssetBundle(ToLower(abName));
}

AssetBundleCache* AssetMgr::GetAssetBundCache(const std::string& abName) {
    const auto cached = assetBundleCachesDic.find(abName);
    if (cached != assetBundleCachesDic.end()) return &cached->second;
    LogError("找不到ab包:" + abName + "的缓存");
    return nullptr;
}

void AssetMgr::RemoveAssetBundCache(const std::string& abName) {
    if (GetAssetBundCache(abName)) assetBundleCachesDic.erase(abName);
}

void AssetMgr::ReportMissing(std::string_view label) {
    LogError(fmt::format("加载:{}错误！！", label));
    ReportFault(fmt::format("the asset {} is missing", label));
}

}  // namespace framework
