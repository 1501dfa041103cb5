// Packs pictures onto pages, and writes the pages as textures and the pictures as sprites.
#pragma once

#include "bake/bakery.h"
#include "engine/render/texture.h"

namespace bake {

struct Picture {
    std::string name;
    Bitmap bitmap;
    /// Size, pivot and border are the maker's to set; packing fills in the place.
    Sprite::Layout layout;
    int page = 0;
};

/// Sets each picture's page and place.
std::vector<Bitmap> PackPages(std::vector<Picture>& pictures);

void AddTexture(Output& output, std::string_view package, std::string_view name, const Bitmap& bitmap);
/// The pages are called "<atlas>-0", "<atlas>-1" and so on.
void AddAtlas(Output& output, std::string_view package, std::string_view atlas, std::vector<Picture> pictures);

}  // namespace bake
