/*
 * Opens packages from one folder, shares each while it is in use and resolves content's references
 * to them. Mount comes first, as it sets the folder and forgets all earlier packages.
 * CheckPackages compares the folder with the manifest's list and remembers the sizes only if it
 * finds no problem; from then on Open tests a listed package again whenever it has to be reopened.
 * Resolve goes through Open and keeps what it gets, whereas Open alone holds packages weakly.
 */
#include "engine/assets/library.h"

#include "engine/core/parse.h"
#include "engine/core/stop.h"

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
    checked.clear();
}

void AssetLibrary::CheckPackages(std::string_view manifest) {
    constexpr std::size_t kMostNamed = 3;
    std::vector<std::string> problems;
    std::string list;
    bool listed = true;
    try {
        const AssetRef<TextAsset> asset = Open(manifest)->Load<TextAsset>(kPackageList);
        listed = asset != nullptr;
        if (asset) list = asset->text;
    } catch (const std::exception& error) {
        problems.push_back(fmt::format("{}: {}", manifest, error.what()));
    }
    // Packages made before they were listed are whole, only older than the game.
    if (!listed) Fail("the game's files are from an older version of it; install the game again");
    const std::vector<std::string_view> words = Words(list);
    std::map<std::string, std::intmax_t, std::less<>> sizes;
    // The list is pairs of name and size, so "town 2048 menu 512" is two packages. The search
    // stops at the fourth problem, whose place then goes to the remark that there are more.
    for (std::size_t i = 0; i + 1 < words.size() && problems.size() <= kMostNamed; i += 2) {
        const std::string_view name = words[i];
        const std::optional<int> made = TryParseInt(words[i + 1]);
        if (made) sizes[std::string(name)] = *made;
        // Dropped at the end of each turn, so the check itself holds no package open.
        std::shared_ptr<Package> package;
        if (std::string problem = OpenAsMade(name, made, package); !problem.empty()) problems.push_back(problem);
    }
    if (problems.empty()) {
        checked = std::move(sizes);
        return;
    }
    if (problems.size() > kMostNamed) problems.back() = "and more";
    // The player's own words are around the names alone.
    std::vector<std::string> names;
    names.reserve(problems.size());
    for (const std::string& problem : problems) names.emplace_back(Package::NamedIn(problem));
    if (problems.size() > kMostNamed) names.back() = "…";
    FailTelling(Stop::FilesDamaged, fmt::format("{}", fmt::join(names, ", ")),
                "the game's files are incomplete or damaged ({}); install the game again", fmt::join(problems, "; "));
}

// The size is compared before the file is opened. `package` is set only when the answer is empty,
// and exceptions other than Error pass through.
std::string AssetLibrary::OpenAsMade(std::string_view name, std::optional<std::intmax_t> made,
                                     std::shared_ptr<Package>& package) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(folder / name, error);
    if (!Has(name) || error) return fmt::format("{} is missing", name);
    // A size that couldn't be parsed counts as changed. Negatives are refused before the cast,
    // which would turn -1 into the largest number.
    if (!made || *made < 0 || static_cast<std::uintmax_t>(*made) != size)
        return fmt::format("{} has been changed", name);
    try {
        package = OpenFile(name);
    } catch (const Error&) {
        return fmt::format("{} is damaged", name);
    }
    return {};
}

bool AssetLibrary::Has(std::string_view packageName) const {
    // With an error code, a file that can't be looked at counts as absent instead of throwing.
    std::error_code ignored;
    return IsPlainFileName(packageName) && std::filesystem::is_regular_file(folder / packageName, ignored);
}

std::shared_ptr<Package> AssetLibrary::Open(std::string_view packageName) {
    if (const auto found = opened.find(packageName); found != opened.end()) {
        // The lock fails once the last holder has let go, and the package is then opened again.
        if (auto package = found->second.lock()) return package;
    }
    // Without it the game would go on short of whatever it holds: a staff, a panel or every text.
    if (const auto found = checked.find(packageName); found != checked.end()) {
        std::shared_ptr<Package> package;
        if (std::string problem = OpenAsMade(packageName, found->second, package); !problem.empty()) {
            Package::NoteDamage(problem);
            Fail("{}", problem);
        }
        return package;
    }
    return OpenFile(packageName);
}

std::shared_ptr<Package> AssetLibrary::OpenFile(std::string_view packageName) {
    if (!Has(packageName)) Fail("there is no package \"{}\"", packageName);
    auto package = Package::Open(folder / packageName, offset);
    opened[std::string(packageName)] = package;
    return package;
}

std::pair<Package&, std::string_view> AssetLibrary::Resolve(std::string_view reference) {
    const std::size_t slash = reference.find('/');
    const std::string packageName = ToLower(reference.substr(0, slash));
    // The entry made here stays null if Open throws, so the next reference tries again.
    std::shared_ptr<Package>& package = kept[packageName];
    if (!package) package = Open(packageName);
    // Without a slash, npos + 1 wraps round to 0, so "Town" gives package "town" and asset "Town",
    // while "Town/Lamp" gives "town" and "Lamp". The name is a view into `reference` and lasts no
    // longer than its text.
    return {*package, reference.substr(slash + 1)};
}

std::shared_ptr<TextAsset> TextAsset::Decode(Bytes bytes, Package&) {
    auto asset = std::make_shared<TextAsset>();
    // The asset needs a string of its own, since `bytes` is gone after the call.
    asset->text = AsText(bytes);
    return asset;
}

}  // namespace engine
