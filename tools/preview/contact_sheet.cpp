/*
 * Builds every source into a model, then draws each into its own cell of a grid, filled row by
 * row, with a caption strip under it. The models are all built before anything is drawn, because
 * the shared view has to enclose every one of them to give them a single scale. That view also
 * shapes the cells, unless icons or separate fitting make them square.
 */
#include "preview/contact_sheet.h"

#include "bake/images/raster.h"
#include "bake/markup/markup.h"
#include "engine/assets/library.h"

namespace preview {
namespace {

using namespace bake;

constexpr int kCaptionHeight = 22;
constexpr float kFill = 0.94f;
/// In world units: room for the person who stands beside the model.
constexpr Rect kLeastView{{-2.5f, -0.6f}, {1, 1.4f}};

Bitmap Caption(const Element& source, const Model& model, int width) {
    const Vec3 size = model.mesh.bounds.Size();
    const std::size_t triangles = (model.geometry.solid.size() + model.geometry.blended.size()) / 3;
    Element label =
        Markup::Parse("<text x='4' y='16' font-family='Quicksand' font-weight='bold' font-size='14'/>", "preview");
    label.Set("fill", ColorText(kInk));
    // Set on the parsed element rather than written into the markup, so a name with a quote or an
    // angle bracket needs no escaping.
    label.text =
        fmt::format("{} | {:.1f} x {:.1f} x {:.1f} | {} tri", source.Get("name"), size.x, size.y, size.z, triangles);
    return RenderShapes({.children = {label}}, {Vec2(0), Vec2(width, kCaptionHeight)}, 1);
}

/// Cut from the packages of the last bake.
Bitmap BakedSprite(const std::string& name) {
    const auto sprite = LoadAsset<Sprite>(name);
    const Bitmap page = sprite->texture->ReadPixels();
    const Vec2 pageSize(page.width, page.height);
    // The sprite's top left is at the smallest u but the largest v, as v runs against the page's
    // rows. Rounding keeps a product just under a whole pixel from losing that pixel.
    const glm::ivec2 corner(glm::round(Vec2(sprite->uv.min.x, sprite->uv.max.y) * pageSize));
    const glm::ivec2 size(glm::round(glm::abs(sprite->uv.Size()) * pageSize));
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = page.At(corner.x + x, corner.y + y);
    }
    return picture;
}

Rect Union(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Bitmap Portrait(const Model& model, const Model& stage, Rect view, glm::ivec2 size, const Lighting& lighting) {
    const Vec2 fit = Vec2(size) / view.Size();
    // The smaller of the two scales is taken, so the whole view fits both ways, and kFill leaves a
    // margin around it.
    Photo photo(size.x, size.y, view.Center(), kFill * std::min(fit.x, fit.y), lighting);
    photo.Draw(stage);
    photo.Draw(model, BakedSprite);
    return photo.Develop(lighting.background);
}

}  // namespace

Bitmap DrawContactSheet(std::span<const Element> sources, const Model& stage, const SheetOptions& options) {
    std::vector<Model> models;
    // Starting from the least view means small models can't zoom the sheet in past the person's
    // size; larger ones only widen it.
    Rect sharedView = kLeastView;
    for (const Element& source : sources) {
        models.push_back(BuildModel(source, options.icons ? LightEffects::LeftOut : LightEffects::Kept));
        sharedView = Union(sharedView, Extent(models.back()));
    }

    const int count = static_cast<int>(models.size()), columns = std::min(options.columns, count);
    // At least two columns are reckoned with, and a lone model gets half as much again: of 1400
    // pixels, four columns get 350 each, two get 700, and a single model 1050.
    const int width = options.width / std::max(columns, 2) * (count == 1 ? 3 : 2) / 2;
    const float tallness = options.icons || options.fitEach ? 1 : sharedView.Height() / sharedView.Width();
    const glm::ivec2 cell(width, width * std::clamp(tallness, 0.5f, 1.3f)),
        pitch = cell + glm::ivec2(0, kCaptionHeight);
    // Rows are rounded up: 5 models in 4 columns give (5 + 3) / 4 = 2. There must be at least one
    // source, or columns would be 0 here.
    Bitmap sheet(pitch.x * columns, pitch.y * ((count + columns - 1) / columns));
    std::ranges::fill(sheet.pixels, Color32::From(Color::Hex(0xfff7e8)));
    for (int i = 0; i < count; ++i) {
        const Model& model = models[i];
        const glm::ivec2 corner = pitch * glm::ivec2(i % columns, i / columns);
        const Rect view = options.fitEach ? Extent(model) : sharedView;
        // Two pixels less than the cell each way, which leaves a thin gap between neighbours.
        const Bitmap picture =
            options.icons ? DrawIcon(model, width) : Portrait(model, stage, view, cell - 2, options.lighting);
        DrawOver(sheet, picture, corner.x, corner.y);
        DrawOver(sheet, Caption(sources[i], model, width), corner.x, corner.y + cell.y);
    }
    return sheet;
}

}  // namespace preview
