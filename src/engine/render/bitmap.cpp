/*
 * Turns bitmaps into PNG data in memory and back through libpng's simplified API, with RGBA pixels
 * in both directions. Failures go to Fail.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include "engine/core/error.h"

namespace engine {
namespace {

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(this); }
};

}  // namespace

Bytes EncodePng(const Bitmap& bitmap) {
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound, so that one write is enough. The write sets size to the bytes it used, and
    // the buffer is then cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        Fail("can't make a picture: {}", image.message);
    }
    png.resize(size);
    return png;
}

Bitmap DecodePng(ByteSpan png) {
    PngImage image;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // Tested on the header alone, before memory for the pixels is allocated.
        if (std::max(image.width, image.height) > Bitmap::kMaxSide) Fail("the picture is too large");
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    Fail("the picture is damaged: {}", image.message);
}

}  // namespace engine
