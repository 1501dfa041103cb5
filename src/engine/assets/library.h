// The folder of packages, and the "package/name" references by which content names an asset in it.
#pragma once

#include "engine/assets/package.h"
#include "engine/core/error.h"
#include "engine/core/service.h"

namespace engine {

/// The text asset of the manifest package that lists every other package with its size in bytes, a line each.
inline constexpr const char* kPackageList = "Packages";

class AssetLibrary {
public:
    void Mount(std::filesystem::path packageFolder, std::size_t prefixLength);
    /// That every package the manifest lists is there, has the size it was made with, and opens: without one the game
    /// would stop short somewhere later on. An Error that names the first few that don't. From then on, one of them
    /// that is missing, changed or damaged when it is opened again stops the game as damage found in it does.
    void CheckPackages(std::string_view manifest);
    bool Has(std::string_view packageName) const;

    /// The file of exactly this name, shared while anyone holds it. An Error if it is missing or damaged; for a package
    /// the check found whole, that is damage found too.
    std::shared_ptr<Package> Open(std::string_view packageName);

    /// For a reference "Package/name", or "name" alone in the package called after it: its package, which then stays
    /// open for the run, and the asset's name.
    std::pair<Package&, std::string_view> Resolve(std::string_view reference);

private:
    /// Empty, or what is wrong with the package: missing, not of the size it was made with, or damaged.
    std::string OpenAsMade(std::string_view name, std::optional<std::intmax_t> made, std::shared_ptr<Package>& package);
    std::shared_ptr<Package> OpenFile(std::string_view packageName);

    std::filesystem::path folder;
    std::size_t offset = 0;
    std::map<std::string, std::weak_ptr<Package>, std::less<>> opened;
    std::map<std::string, std::shared_ptr<Package>, std::less<>> kept;
    /// The size of each package that was checked.
    std::map<std::string, std::intmax_t, std::less<>> checked;
};

inline AssetLibrary& Assets() {
    return Service<AssetLibrary>();
}

/// An Error if it is missing or damaged.
template <class T>
AssetRef<T> LoadAsset(std::string_view reference) {
    const auto [package, name] = Assets().Resolve(reference);
    if (AssetRef<T> asset = package.template Load<T>(name)) return asset;
    Fail("there is no {} \"{}\"", T::kExtension, reference);
}

struct TextAsset : Asset {
    static constexpr const char* kExtension = "text";
    static std::shared_ptr<TextAsset> Decode(Bytes bytes, Package&);

    std::string text;
};

}  // namespace engine
