/*
 * Turns sheets of sprites and single SVG files into atlases. Both kinds end up as <sprite>
 * elements grouped by package: Gather flattens the sheets, and SpriteOfSvg wraps a drawing.
 * AddSprites then adds a job that draws each sprite with DrawPicture and packs the results.
 * Figures use the same entry for their portraits.
 */
#include "bake/images/image_baker.h"

#include "bake/images/raster.h"

namespace bake {
namespace {

/// Pixels for each canvas unit: sharp on a display twice as dense as the reference.
constexpr float kDensity = 2;
constexpr float kDefaultSize = 96;
constexpr Color kDefaultOutline = Color::Hex(0xffffff);

const Path kFolder = "content/images";

Vec4 BorderOf(const Element& sprite) {
    const auto sides = sprite.Get("border", std::vector<float>{0});
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) sprite.Refuse("a border has 1, 2 or 4 numbers");
    // Missing sides repeat the given ones: "8" gives 8 8 8 8, and "8 12" gives 8 12 8 12.
    return {sides[0], sides[1 % sides.size()], sides[2 % sides.size()], sides[3 % sides.size()]};
}

/// The emoji attribute is short for a bottom layer that fills the picture, less the room for an outline.
Element WithEmojiLayer(Element sprite, const Rect& view, float inset) {
    if (!sprite.Has("emoji")) return sprite;
    Element layer;
    layer.tag = "emoji";
    // Lets an error about the emoji point to the sprite's line.
    layer.where = sprite.where;
    layer.Set("text", sprite.Get("emoji"));
    layer.Set("x", fmt::to_string(view.Center().x));
    layer.Set("y", fmt::to_string(view.Center().y));
    // In units of the view. The shorter side counts, so a view of 96 by 48 with an inset of 4
    // gives 40.
    layer.Set("size", fmt::to_string(std::min(view.Width(), view.Height()) - 2 * inset));
    // First among the children means painted first, below the sprite's own shapes.
    sprite.children.insert(sprite.children.begin(), std::move(layer));
    return sprite;
}

Element SpriteOfSvg(Element svg, const Path& file) {
    Element sprite;
    sprite.tag = "sprite";
    sprite.where = svg.where;
    sprite.Set("name", file.stem().string());
    const Vec4 view = svg.Get("viewBox", Vec4(0, 0, kDefaultSize, kDefaultSize));
    // Width and height fall back to the viewBox: "0 0 48 24" alone gives a size of 48 by 24.
    sprite.Set("size", fmt::format("{} {}", svg.Get("width", view.z), svg.Get("height", view.w)));
    // DrawPicture reads these from the sprite, not from the group inside it.
    for (const char* name : {"viewBox", "border", "pivot", "density"}) {
        if (svg.Has(name)) sprite.Set(name, svg.Get(name));
    }
    // As a group, so that the root's fill and stroke still reach the shapes.
    svg.tag = "g";
    sprite.children.push_back(std::move(svg));
    return sprite;
}

using SpritesByPackage = std::map<std::string, std::vector<Element>>;

/// A <sprites> hands its attributes down to whatever doesn't set them itself.
void Gather(Element element, SpritesByPackage& found) {
    if (element.tag == "sprite") {
        const std::string package = ToLower(element.Get("package"));
        // DrawPicture doesn't accept this attribute; from here on the map's key holds the package.
        element.Erase("package");
        found[package].push_back(std::move(element));
        return;
    }
    if (element.tag != "sprites") element.Refuse(fmt::format("expected <sprite> or <sprites>, not <{}>", element.tag));
    for (Element& child : element.children) {
        for (const auto& [name, value] : element.attributes) {
            // The nearest value wins, since a child's own is kept. Nested <sprites> pass on what
            // they were given, because this runs before the child is gathered.
            if (!child.Has(name)) child.Set(name, value);
        }
        Gather(std::move(child), found);
    }
}

std::string PackageOf(const Path& file) {
    // The first part of the path names the package: Icons/sword.svg belongs to "icons". For a file
    // directly in the folder, the stem drops its extension.
    return ToLower(file.lexically_relative(kFolder).begin()->stem().string());
}

void AddSheet(Bakery& bakery, const Path& file) {
    Element root = bakery.markup().Load(file);
    if (root.tag == "library") return;
    // A package set on the root takes precedence over the folder.
    if (!root.Has("package")) root.Set("package", PackageOf(file));
    SpritesByPackage found;
    Gather(std::move(root), found);
    // For icons/weapons.xml the atlas is "icons-weapons", which keeps sheets of equal name in
    // different folders apart.
    std::string atlas = file.lexically_relative(kFolder).replace_extension().string();
    std::ranges::replace(atlas, '/', '-');
    for (auto& [package, sprites] : found) AddSprites(bakery, package, atlas, std::move(sprites));
}

}  // namespace

Picture DrawPicture(const Element& sprite) {
    sprite.AllowOnly({"name", "size", "viewBox", "density", "emoji", "tint", "silhouette", "outline", "outlineColor",
                      "border", "pivot"});
    const Vec2 size = sprite.Get("size", Vec2(kDefaultSize));
    const Vec4 box = sprite.Get("viewBox", Vec4(0, 0, size));
    // Also keeps the division for the zoom below away from zero.
    if (std::min({size.x, size.y, box.z, box.w}) <= 0) sprite.Refuse("a sprite needs a size above 0");
    const Rect view{{box.x, box.y}, {box.x + box.z, box.y + box.w}};
    const float density = sprite.Get("density", kDensity), outline = sprite.Get("outline", 0.f);
    // Canvas units for each unit of the viewBox, judged by width. A size of 96 over a viewBox 48
    // wide gives 2, so at density 2 the shapes are drawn at 4 pixels a unit, 192 across.
    const float zoom = size.x / view.Width();

    // The outline is measured in canvas units, the emoji's inset in those of the viewBox, hence
    // the division.
    Bitmap bitmap = RenderShapes(WithEmojiLayer(sprite, view, outline / zoom), view, density * zoom);
    // The order matters: a silhouette replaces the tinted colours, and the outline comes last so
    // that it keeps its own colour.
    if (sprite.Has("tint")) Tint(bitmap, sprite.Get<Color>("tint"));
    if (sprite.Has("silhouette")) Silhouette(bitmap, sprite.Get<Color>("silhouette"));
    if (outline > 0) Outline(bitmap, outline * density, sprite.Get("outlineColor", kDefaultOutline));
    // An alpha of zero everywhere counts as nothing drawn.
    if (std::ranges::none_of(bitmap.pixels, &Color32::a)) sprite.Refuse("the sprite draws nothing");
    // The layout's size stays in canvas units, whatever the density. Packing adds the place in
    // pixels.
    return {sprite.Get("name"),
            std::move(bitmap),
            {.size = size, .pivot = sprite.Get("pivot", Vec2(0.5f)), .border = BorderOf(sprite)}};
}

void AddSprites(Bakery& bakery, const std::string& package, const std::string& atlas, std::vector<Element> sprites) {
    Element sheet;
    sheet.children = std::move(sprites);
    std::set<std::string> names;
    for (const Element& sprite : sheet.children) {
        // Refused before the job is added, as sprites are stored by name within the package.
        if (!names.insert(sprite.Get("name")).second) sprite.Refuse("there is already a sprite " + sprite.Get("name"));
    }
    bakery.Add({.name = package + "/" + atlas,
                .inputs = {"tools/bake/images", "src/engine/render/texture.cpp"},
                .recipe = ToBytes(Markup::Print(sheet)),
                .run = [=](Output& output) {
                    std::vector<Picture> pictures;
                    pictures.reserve(sheet.children.size());
                    for (const Element& sprite : sheet.children) pictures.push_back(DrawPicture(sprite));
                    AddAtlas(output, package, atlas, std::move(pictures));
                }});
}

void BakeImages(Bakery& bakery) {
    for (const Path& file : bakery.Files(kFolder, ".xml")) bakery.Try([&] { AddSheet(bakery, file); });

    // Collected over all the files first, so that the drawings of a package share one atlas.
    SpritesByPackage drawings;
    for (const Path& file : bakery.Files(kFolder, ".svg")) {
        bakery.Try([&] { drawings[PackageOf(file)].push_back(SpriteOfSvg(bakery.markup().Load(file), file)); });
    }
    for (auto& [package, sprites] : drawings) AddSprites(bakery, package, "drawings", std::move(sprites));
}

}  // namespace bake
