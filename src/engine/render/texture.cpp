/*
 * Builds pages of pixels in three ways and reads sprites that point into them. A baked page
 * carries just its size and its package until ReadPixels decodes the image beside it; a page made
 * at run time starts blank, holds either a one-byte field or a colour picture, and counts its
 * writes in `revision`. Sprite::Decode loads its page first, since its layout in pixels becomes
 * texture coordinates only through the page's size.
 */
#include "engine/render/texture.h"

#include "engine/assets/package.h"
#include "engine/core/error.h"

namespace engine {

Bytes Texture::Encode(int width, int height) {
    ByteWriter out;
    out.Write(width);
    out.Write(height);
    // `out.bytes` is a member, so without the move it would be copied on return.
    return std::move(out.bytes);
}

std::shared_ptr<Texture> Texture::Decode(Bytes bytes, Package& package) {
    ByteReader in(bytes);
    auto texture = std::make_shared<Texture>();
    texture->width = in.Read<int>();
    texture->height = in.Read<int>();
    // One test on the smaller and the larger side covers both: 0 by 64 fails on the smaller. Sides
    // of at least 1 also keep UvOf from dividing by zero.
    const auto [least, most] = std::minmax(texture->width, texture->height);
    if (least < 1 || most > Bitmap::kMaxSide) Fail("the texture's size makes no sense");
    texture->source = package.shared_from_this();
    return texture;
}

std::shared_ptr<Texture> Texture::MakeField(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->field.resize(static_cast<std::size_t>(width) * height);
    return texture;
}

std::shared_ptr<Texture> Texture::MakePicture(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->picture.emplace(width, height);
    return texture;
}

Rect Texture::UvOf(int x, int y, int blockWidth, int blockHeight) const {
    const Vec2 page(width, height);
    // v runs downwards here, so `min` holds the larger v: a block at y 0, 64 high on a page 512
    // high, gives v 0.125 at its bottom and 0 at its top.
    return {Vec2(x, y + blockHeight) / page, Vec2(x + blockWidth, y) / page};
}

Bitmap Texture::ReadPixels() const {
    if (picture) return *picture;
    try {
        return DecodePng(source->Read(fmt::format("{}.{}", name, kPixelsExtension)));
    } catch (const Error& error) {
        Fail("{} (in {}/{})", error.what(), packageName, name);
    }
}

void Texture::WriteField(int x, int y, int blockWidth, int blockHeight, const std::uint8_t* values) {
    if (!IsField() || x < 0 || y < 0 || x + blockWidth > width || y + blockHeight > height) {
        Fail("wrote outside a glyph page");
    }
    // `values` is packed, blockWidth bytes a row, while the page's rows lie `width` apart, so each
    // row is copied on its own.
    for (int row = 0; row < blockHeight; ++row) {
        std::copy_n(values + static_cast<std::ptrdiff_t>(row) * blockWidth, blockWidth,
                    field.begin() + static_cast<std::ptrdiff_t>(y + row) * width + x);
    }
    ++revision;
}

void Texture::WritePixels(int x, int y, const Bitmap& block) {
    if (!picture || x < 0 || y < 0 || x + block.width > width || y + block.height > height) {
        Fail("wrote outside a picture page");
    }
    for (int row = 0; row < block.height; ++row) {
        std::copy_n(block.pixels.begin() + static_cast<std::ptrdiff_t>(row) * block.width, block.width,
                    picture->pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * width + x);
    }
    ++revision;
}

Bytes Sprite::Encode(std::string_view page, const Layout& layout) {
    ByteWriter out;
    out.WriteString(page);
    out.Write(layout);
    return std::move(out.bytes);
}

std::shared_ptr<Sprite> Sprite::Decode(Bytes bytes, Package& package) {
    ByteReader in(bytes);
    auto sprite = std::make_shared<Sprite>();
    // Read in the order Encode writes: the page's name, then the layout.
    const std::string page = in.ReadString();
    sprite->texture = package.Load<Texture>(page);
    if (!sprite->texture) Fail("the sprite's page {} is missing", page);

    const auto layout = in.Read<Layout>();
    const auto [least, most] = std::minmax({layout.x, layout.y, layout.width, layout.height});
    if (least < 0 || most > Bitmap::kMaxSide) Fail("the sprite lies outside its page");
    sprite->uv = sprite->texture->UvOf(layout.x, layout.y, layout.width, layout.height);
    sprite->size = layout.size;
    sprite->pivot = layout.pivot;
    sprite->border = layout.border;
    return sprite;
}

}  // namespace engine
