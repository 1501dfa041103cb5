#include "engine/assets/library.h"

#include "engine/core/parse.h"

namespace engine {
namespace {

/// Names come from tables and saves too, and must never lead out of the folder.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find('/') == name.npos;
}

}  // namespace

void AssetLibrary::Mount(std::filesystem::path packageFolder, std::size_t prefixLength) {
    folder = std::move(packageFolder);
    offset = prefixLength;
    opened.clear();
    kept.clear();
}

bool AssetLibrary::Has(std::string_view packageName) const {
    std::error_code ignored;
    return IsPlainFileName(packageName) && std::filesystem::is_regular_file(folder / packageName, ignored);
}

std::shared_ptr<Package> AssetLibrary::Open(std::string_view packageName) {
    if (const auto found = opened.find(packageName); found != opened.end()) {
        if (auto package = found->second.lock()) return package;
    }
    if (!Has(packageName)) Fail("there is no package \"{}\"", packageName);
    auto package = Package::Open(folder / packageName, offset);
    opened[std::string(packageName)] = package;
    return package;
}

std::pair<Package&, std::string_view> AssetLibrary::Resolve(std::string_view reference) {
    const std::size_t slash = reference.find('/');
    const std::string packageName = ToLower(reference.substr(0, slash));
    std::shared_ptr<Package>& package = kept[packageName];
    if (!package) package = Open(packageName);
    return {*package, reference.substr(slash + 1)};
}

std::shared_ptr<TextAsset> TextAsset::Decode(Bytes bytes, Package&) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = AsText(bytes);
    return asset;
}

}  // namespace engine
