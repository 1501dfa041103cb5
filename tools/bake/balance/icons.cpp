/*
 * Groups icon elements into sprite atlases, and checks that the sprites, templates and sounds
 * named by table rows exist. The checks ask the shared asset library, so the packages must be
 * finished before they run. Constant tables list which column of which family holds a name and how
 * its package is found. The checks walk these once for each chapter, gather broken rules in a
 * `Rules` object, and pass each distinct one to the bakery as a complaint.
 */
#include "bake/balance/icons.h"

#include "bake/balance/rules.h"
#include "bake/images/image_baker.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace bake {
namespace {

// Each entry uses one of two sources for the package: a fixed `package`, or, when that is empty,
// the row's own `packageColumn`.
struct SpriteColumn {
    const char* family;
    const char* column;
    /// The column that names the package, or else the package that the code always reads.
    const char* packageColumn;
    const char* package = "";
};

constexpr SpriteColumn kSpriteColumns[] = {
    {"BuffetBase", "asset", "", "BuildIcon"},  {"BuildArea", "areaIcon", "", "BuildIcon"},
    {"Chair", "icon", "", "BuildIcon"},        {"ColaMachineItem", "icon", "abName"},
    {"KitchenLevel", "Icon", "", "BuildIcon"}, {"RepastBase", "asset", "", "BuildIcon"},
    {"StallFood", "FoodIcon", "FoodIconAB"},   {"StallFood", "stallSmallIcon", "stallSmallIconAB"},
    {"StallLevel", "foodIcon", "FoodIconAB"},  {"Map", "MapIcon", "", "Map"},
    {"Item", "IconName", "IconDir"},           {"LoveMap", "iconAsset", "iconAssetAB"},
    {"CubeItem", "TextureName", "AbName"},     {"PlayerHeadIcon", "asset", "abName"},
};

/// A column of people's names, and the sprite that the code makes of each.
struct PortraitColumn {
    const char* family;
    const char* column;
    const char* package;
    // Filled in with the person's name: "{}_shadow" makes "ann_shadow" of "ann".
    const char* pattern = "{}";
};

// A column stands here once for each sprite its names need, so a name in CusIcons must have both a
// plain picture and a shadow.
constexpr PortraitColumn kPortraitColumns[] = {
    {"CustomerNormal", "asset", "HeadIcon"},
    {"CustomerNormal", "CusIcons", "CusIcon"},
    {"CustomerNormal", "CusIcons", "CusIcon", "{}_shadow"},
    {"CustomerSpecial", "IconName", "CusIcon"},
    {"CustomerSpecial", "IconName", "CusIcon", "{}_shadow"},
    {"Staff", "IconName", "StaffIcon", "staff_{}"},
};

/// "content/balance/town/menus.xml:12" gives "town_menus".
std::string AtlasOf(const Element& icon) {
    // Cutting at the last colon drops only the line number, even if the path has a colon of its
    // own.
    const Path file = icon.where.substr(0, icon.where.rfind(':'));
    return file.parent_path().filename().string() + '_' + file.stem().string();
}

// The package is looked up in lower case, but the sprite's name must match as written. An empty
// package name counts as a missing sprite, and `Has` comes first so that only a package that
// exists is resolved.
bool HasSprite(const std::string& package, const std::string& name) {
    const std::string file = ToLower(package);
    return !file.empty() && Assets().Has(file) &&
           Assets().Resolve(file + '/').first.Contains(fmt::format("{}.{}", name, Sprite::kExtension));
}

void CheckPortraits(Rules& rules, const PortraitColumn& named) {
    for (const RowView& row : rules.Table(named.family)) {
        const std::string people = row.Text(named.column);
        for (const std::string_view person : ListItems(people, true)) {
            // The pattern comes from a table entry, so fmt can't check it at compile time and
            // needs `runtime`.
            const std::string name = fmt::format(fmt::runtime(named.pattern), person);
            // An entry of -1 stands for nobody and needs no sprite. The test looks at the person
            // and not at `name`, which the pattern may already have changed to "staff_-1".
            rules.Require(person == "-1" || HasSprite(named.package, name), row,
                          fmt::format("{}: there is no sprite {}/{}", named.column, named.package, name));
        }
    }
}

/// The game plays every sound from this one package.
constexpr const char* kSoundPackage = "sounds";
constexpr std::pair<const char*, const char*> kSoundColumns[] = {{"CubeItem", "SoundName"}};

// If the package itself is missing, the rule breaks for every row of the column, not just once.
void CheckSounds(Rules& rules) {
    for (const auto& [family, column] : kSoundColumns) {
        for (const RowView& row : rules.Table(family)) {
            const std::string name = row.Text(column);
            rules.Require(
                Assets().Has(kSoundPackage) && Assets()
                                                   .Resolve(fmt::format("{}/", kSoundPackage))
                                                   .first.Contains(fmt::format("{}.{}", name, AudioClip::kExtension)),
                row, fmt::format("{}: there is no sound {}", column, name));
        }
    }
}

void CheckTemplates(Rules& rules, const char* family) {
    for (const RowView& row : rules.Table(family)) {
        const std::string path = row.Text("Path");
        // The path is compared in lower case, while the message keeps the row's spelling so that
        // it can be searched for.
        rules.Require(Assets().Has(ToLower(path)), row, fmt::format("Path: there is no template {}", path));
    }
}

}  // namespace

void BakeIcons(Bakery& bakery, const Rows& icons) {
    std::map<std::pair<std::string, std::string>, Rows> atlases;
    // Each icon is taken as a copy, because it is changed and then moved into its atlas while the
    // caller's rows stay as they were.
    for (Element icon : icons) {
        // The package must be read here, before it is erased from the element below. Icons of one
        // package still go to separate atlases if they come from different source files.
        Rows& atlas = atlases[{icon.Get("package"), AtlasOf(icon)}];
        icon.tag = "sprite";
        icon.Erase("package");
        // The emoji font's own pictures are no sharper than this.
        if (!icon.Has("density")) icon.Set("density", "1.5");
        atlas.push_back(std::move(icon));
    }
    for (auto& [place, sprites] : atlases) AddSprites(bakery, place.first, place.second, std::move(sprites));
}

void CheckTableSprites(Bakery& bakery, const TableSources& sources) {
    // This outlives the loop over chapters, so a rule broken in both is told once.
    std::set<std::string> told;
    for (const int chapter : {1, 2}) {
        // A `Rules` object keeps the tables of a single chapter, so each chapter needs a new one.
        Rules rules(sources, chapter);
        for (const SpriteColumn& named : kSpriteColumns) {
            for (const RowView& row : rules.Table(named.family)) {
                // The first character of an empty literal is its terminator, so this tests whether
                // a fixed package is given.
                const std::string package = *named.package ? named.package : row.Text(named.packageColumn);
                const std::string name = row.Text(named.column);
                rules.Require(HasSprite(package, name), row,
                              fmt::format("{}: there is no sprite {}/{}", named.column, package, name));
            }
        }
        for (const PortraitColumn& named : kPortraitColumns) CheckPortraits(rules, named);
        CheckTemplates(rules, "Staff");
        CheckTemplates(rules, "CustomerNormal");
        CheckSounds(rules);
        // The tables that the chapters share are checked twice.
        for (std::string& rule : rules.broken) {
            // The set takes its own copy of the text first; only then is the string moved to the
            // bakery.
            if (told.insert(rule).second) bakery.Complain(std::move(rule));
        }
    }
}

}  // namespace bake
