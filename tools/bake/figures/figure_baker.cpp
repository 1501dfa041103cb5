/*
 * Turns files of skeletons into bakery jobs, one for each package used in a file, and hands the
 * portraits to AddSprites as ordinary sprites. A skeleton job reads the rigs of its skeletons,
 * draws each distinct picture once through Cutouts, packs the pictures onto shared pages, and then
 * writes one SkeletonData for each rig. Drawing and packing have to be finished for all the rigs
 * before the first is written, because texture coordinates depend on the final size of the pages.
 */
#include "bake/figures/figure_baker.h"

#include "bake/figures/rig.h"
#include "bake/images/image_baker.h"
#include "bake/images/raster.h"

namespace bake {
namespace {

const std::vector<Path> kBakerSources = {"tools/bake/figures", "tools/bake/images", "src/engine/animation/curve.cpp",
                                         "src/engine/animation/skeleton_data.cpp",
                                         "src/engine/animation/skeleton_data.h"};

/// The pixels that aren't clear, and one more all round, so that a turned picture has a smooth edge.
Sprite::Layout InkedBlock(const Bitmap& bitmap, const Element& source) {
    // Starting past both ends lets the first inked pixel set all four sides, and leaves most at -1
    // if there is none.
    glm::ivec2 least(bitmap.width, bitmap.height), most(-1);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            least = glm::min(least, {x, y});
            most = glm::max(most, {x, y});
        }
    }
    // Without ink the sums below would give a negative size, so an empty drawing keeps a single
    // pixel.
    if (most.x < 0) return {.width = 1, .height = 1};
    // Ink in the outermost pixels may have been cut off there, and would leave no room for the
    // clear margin.
    if (least.x == 0 || least.y == 0 || most.x == bitmap.width - 1 || most.y == bitmap.height - 1) {
        source.Refuse("a drawing runs off the skeleton's canvas=\"x y width height\"");
    }
    // Ink from x 10 to 14 gives a block that starts at 9 and is 14 - 10 + 3 = 7 wide.
    return {least.x - 1, least.y - 1, most.x - least.x + 3, most.y - least.y + 3};
}

/// The pictures of several skeletons. Equal drawings, such as a pair of arms, are drawn and stored once.
class Cutouts {
public:
    int IndexOf(const Rig& rig, const Rig::Drawing& drawing) {
        // The origin isn't part of the key, so equal shapes share a picture even if they hang from
        // different places. The index is the size before Draw appends, which is where the new
        // picture lands.
        const auto [entry, added] = known.emplace(fmt::format("{} {}", rig.density, Markup::Print(drawing.shapes)),
                                                  static_cast<int>(pictures.size()));
        if (added) Draw(rig, drawing);
        return entry->second;
    }

    /// Returns the pages' names.
    std::vector<std::string> Pack(Output& output, const std::string& package, const std::string& atlas) {
        // Names are added in page order, so Picture::page also indexes the returned list.
        std::vector<std::string> names;
        pages = PackPages(pictures);
        for (const Bitmap& page : pages) {
            AddTexture(output, package, names.emplace_back(fmt::format("{}-parts-{}", atlas, names.size())), page);
        }
        return names;
    }

    /// Once packed.
    SkeletonData::Picture Placed(const Rig& rig, const Rig::Drawing& drawing) {
        // Finds the entry made before packing. A drawing first met here would be drawn but have no
        // place on a page.
        const int index = IndexOf(rig, drawing);
        const Picture& picture = pictures[index];
        const Sprite::Layout& block = picture.layout;
        const Vec2 page(pages[picture.page].width, pages[picture.page].height);
        const Vec2 topLeft = areas[index].min + drawing.origin, bottomRight = areas[index].max + drawing.origin;
        // The block counts y downwards and the area below upwards, so min takes the block's bottom
        // row. A block at y 5, 10 high, on a page 100 high has 0.15 at min and 0.05 at max.
        Rect uv{Vec2(block.x, block.y + block.height) / page, Vec2(block.x + block.width, block.y) / page};
        // Turns y over: -20 to 30 downwards becomes -30 to 20 upwards, with min still below max.
        Rect area{{topLeft.x, -bottomRight.y}, {bottomRight.x, -topLeft.y}};
        // Reflects the area about x = 0, so -10 to 30 becomes -30 to 10, and swaps the sides of uv
        // to flip the picture itself. The pivots and curves were mirrored when the rig was read.
        if (rig.mirrored) {
            area = {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}};
            std::swap(uv.min.x, uv.max.x);
        }
        return {picture.page, uv, area};
    }

private:
    void Draw(const Rig& rig, const Rig::Drawing& drawing) {
        // Shapes are drawn around their own origin, so the canvas shifts the other way: -150 to
        // 150 with an origin at 20 becomes -170 to 130.
        const Rect view{rig.canvas.min - drawing.origin, rig.canvas.max - drawing.origin};
        const Bitmap whole = RenderShapes(drawing.shapes, view, rig.density);
        const Sprite::Layout block = InkedBlock(whole, drawing.shapes);
        Bitmap cut(block.width, block.height);
        // The negative offset brings the block's corner to 0, 0, and DrawOver clips the rest.
        DrawOver(cut, whole, -block.x, -block.y);
        // Back from pixels to units: a block 40 pixels in, at density 2, starts 20 units from the
        // view's edge.
        const Vec2 corner = view.min + Vec2(block.x, block.y) / rig.density;
        // Each drawing appends to both lists, so one index serves areas and pictures.
        areas.push_back({corner, corner + Vec2(block.width, block.height) / rig.density});
        pictures.push_back({.bitmap = std::move(cut)});
    }

    std::map<std::string, int> known;
    std::vector<Picture> pictures;
    /// Around the drawing's origin, y down.
    std::vector<Rect> areas;
    // Kept after packing for their sizes, which Placed divides by.
    std::vector<Bitmap> pages;
};

SkeletonData Dressed(const Rig& rig, Cutouts& cutouts) {
    SkeletonData data = rig.data;
    for (const Rig::Skin& skin : rig.skins) {
        data.skins.push_back({skin.name, {}});
        for (const Rig::Drawing& drawing : skin.drawings) {
            // The layer points at the picture that the next line appends. Layers keep the back to
            // front order of the drawings.
            data.skins.back().layers.push_back({drawing.bone, static_cast<int>(data.pictures.size())});
            const Rect& area = data.pictures.emplace_back(cutouts.Placed(rig, drawing)).area;
            data.bounds = {glm::min(data.bounds.min, area.min), glm::max(data.bounds.max, area.max)};
        }
    }
    return data;
}

/// Turns each <likeness/> into the skin's shapes at rest, less the bones it says to hide.
void FillLikeness(Element& element, const Rig& rig, const Rig::Skin& skin) {
    // Children go first, so that the shapes added below aren't searched in their turn.
    for (Element& child : element.children) FillLikeness(child, rig, skin);
    if (element.tag != "likeness") return;
    const auto hidden = element.Get("hide", std::vector<std::string>());
    // The element becomes a group in place, so a transform set on it still moves the whole figure.
    element.tag = std::string("g");
    for (const Rig::Drawing& drawing : skin.drawings) {
        // ShowsAtRest takes hidden parents into account, but the "hide" list affects just the
        // bones it names, not their children.
        if (!rig.ShowsAtRest(drawing.bone) || std::ranges::count(hidden, rig.boneNames[drawing.bone]) > 0) continue;
        element.children.push_back(drawing.shapes);
        element.children.back().Set("transform", fmt::format("translate({} {})", drawing.origin.x, drawing.origin.y));
    }
}

using ElementsByPackage = std::map<std::string, std::vector<Element>>;

/// A <portrait> is a <sprite> made once for each named skin, whose name takes the place of the "%" in its own.
void GatherPortraits(const Element& skeleton, ElementsByPackage& sprites) {
    // Spares skeletons without portraits from being read here as well as in their job.
    if (!skeleton.Child("portrait")) return;
    const Rig rig = Rig::ReadViews(skeleton).front();
    for (const Element& portrait : skeleton.children) {
        if (portrait.tag != "portrait") continue;
        const std::size_t mark = portrait.Get("name").find('%');
        if (mark == std::string::npos) portrait.Refuse("a portrait's name needs a % for the skin's");
        // The first skin is the "default" one that every rig starts with, and gets no portrait.
        for (const Rig::Skin& skin : std::span(rig.skins).subspan(1)) {
            Element& sprite = sprites[ToLower(portrait.Get("package"))].emplace_back(portrait);
            // DrawPicture refuses attributes it doesn't know, and this one has served its purpose
            // as the key.
            sprite.Erase("package");
            // With the skin "red", "%-face" becomes "red-face".
            sprite.Set("name", portrait.Get("name").replace(mark, 1, skin.name));
            FillLikeness(sprite, rig, skin);
        }
    }
}

void AddFile(Bakery& bakery, const Path& file) {
    const Element root = bakery.markup().Load(file);
    if (root.tag == "library") return;
    if (root.tag != "skeletons") root.Refuse("expected <skeletons> or <library>");
    const std::string atlas = "figures-" + file.stem().string();
    ElementsByPackage skeletons, portraits;
    for (const Element& skeleton : root.children) {
        skeletons[ToLower((skeleton.Has("package") ? skeleton : root).Get("package"))].push_back(skeleton);
        GatherPortraits(skeleton, portraits);
    }
    for (const auto& entry : skeletons) {
        bakery.Add({.name = entry.first + "/" + atlas,
                    .inputs = kBakerSources,
                    .recipe = ToBytes(Markup::Print(root)),
                    .run = [=](Output& output) { BakeSkeletons(output, entry.first, atlas, entry.second); }});
    }
    for (auto& [package, sprites] : portraits) AddSprites(bakery, package, atlas + "-portraits", std::move(sprites));
}

}  // namespace

void BakeSkeletons(Output& output, const std::string& package, const std::string& atlas,
                   const std::vector<Element>& skeletons) {
    std::vector<Rig> rigs;
    for (const Element& skeleton : skeletons) std::ranges::move(Rig::ReadViews(skeleton), std::back_inserter(rigs));

    Cutouts cutouts;
    // This first pass just fills the cutouts. Dressed looks the same drawings up again after
    // packing.
    for (const Rig& rig : rigs) {
        for (const Rig::Skin& skin : rig.skins) {
            for (const Rig::Drawing& drawing : skin.drawings) cutouts.IndexOf(rig, drawing);
        }
    }
    const std::vector<std::string> pageNames = cutouts.Pack(output, package, atlas);
    for (const Rig& rig : rigs) {
        output.Add<SkeletonData>(package, rig.name + SkeletonData::kSuffix, Dressed(rig, cutouts).Encode(pageNames));
    }
}

void BakeFigures(Bakery& bakery) {
    for (const Path& file : bakery.Files("content/figures", ".xml")) bakery.Try([&] { AddFile(bakery, file); });
}

}  // namespace bake
