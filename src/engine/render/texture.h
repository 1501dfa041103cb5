// A page of pixels. A baked one is only decoded when it is first drawn, so a game without a screen never pays for it.
#pragma once

#include <optional>
#include "engine/assets/asset.h"

#include "engine/render/bitmap.h"

namespace engine {

class Texture : public Asset {
public:
    /// The asset holds the size; the pixels are the entry "<name>.png" beside it.
    static constexpr const char* kExtension = "texture";
    static constexpr const char* kPixelsExtension = "png";
    static Bytes Encode(int width, int height);
    static std::shared_ptr<Texture> Decode(Bytes bytes, Package& package);

    /// A blank page with one byte a pixel, filled at run time: the distance fields of glyphs.
    static std::shared_ptr<Texture> MakeField(int width, int height);
    /// A blank page of colours, filled at run time: colour glyphs.
    static std::shared_ptr<Texture> MakePicture(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    /// For a block of pixels counted from the top left: `min` is its bottom-left corner's, `max` its top-right's.
    Rect UvOf(int x, int y, int blockWidth, int blockHeight) const;

    /// Of a baked page, or one made by MakePicture. An Error if it is damaged.
    Bitmap ReadPixels() const;
    /// Copies a block into a page made by MakePicture.
    void WritePixels(int x, int y, const Bitmap& block);

    bool IsField() const { return !field.empty(); }
    /// Copies a block into a field, top row first.
    void WriteField(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* values);
    const Bytes& Field() const { return field; }
    /// Goes up with every write.
    int Revision() const { return revision; }

    /// Lets a back end notice that the texture is gone.
    std::weak_ptr<const void> Life() const { return life; }

private:
    int width = 0, height = 0, revision = 0;
    std::shared_ptr<Package> source;
    Bytes field;
    std::optional<Bitmap> picture;
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// A picture on a page.
struct Sprite : Asset {
    static constexpr const char* kExtension = "sprite";

    /// What `bake` stores.
    struct Layout {
        /// In the page's pixels, from the top left.
        int x = 0, y = 0, width = 0, height = 0;
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Vec4 border{0};
    };
    /// `page` is a texture of the same package.
    static Bytes Encode(std::string_view page, const Layout& layout);
    static std::shared_ptr<Sprite> Decode(Bytes bytes, Package& package);

    /// The part of `uv` between two fractions of the picture, (0, 0) being its bottom left.
    Rect UvPart(Vec2 from, Vec2 to) const { return {glm::mix(uv.min, uv.max, from), glm::mix(uv.min, uv.max, to)}; }

    AssetRef<Texture> texture;
    Rect uv;
    /// Its natural size, in canvas units.
    Vec2 size{0};
    Vec2 pivot{0.5f};
    /// The edges that nine-slicing doesn't stretch, in canvas units: left, top, right, bottom.
    Vec4 border{0};
};

}  // namespace engine
