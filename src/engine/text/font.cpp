/*
 * Turns font files into typefaces that can be shaped and rasterized, and picks a face for a
 * character. Baking stores a face's character ranges and colour flag, so Has and IsColor answer
 * without the file; Font::FaceFor calls Open on a face that has the character, which sets up the
 * FreeType face and the HarfBuzz font together. Shaper, HasProportionalFigures and Rasterize use
 * what Open made, so it must have succeeded first. The language and the default font are shared
 * through services.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "engine/assets/library.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Colour alone isn't enough: FreeType also reports it for layered outline fonts, which may have no
// strikes to select and are then rasterized as plain outlines.
bool HasColorStrikes(FT_Face face) {
    return FT_HAS_COLOR(face) && FT_HAS_FIXED_SIZES(face);
}

/// Each has a library of its own, so that faces can be baked side by side and die in any order. The file is read
/// through a stream, so that FreeType keeps copies of what it reads rather than pointers into the file: a mapped file
/// rewritten beneath the game then gives at worst a wrong shape, never a table that changed after it was checked.
class FontFile {
public:
    // FreeType calls Read with the stream, whose descriptor points back at this object: it must
    // stay at its address, hence the deleted copy. Only the span is kept, so the bytes behind it
    // must outlive this object.
    FontFile(ByteSpan file, int index) : file(file) {
        if (FT_Init_FreeType(&library) != 0) Fail("can't start the font library");
        stream.size = static_cast<unsigned long>(file.size());
        stream.descriptor.pointer = this;
        stream.read = Read;
        FT_Open_Args open{};
        open.flags = FT_OPEN_STREAM;
        open.stream = &stream;
        if (FT_Open_Face(library, &open, index, &face) != 0 || !FT_IS_SFNT(face) ||
            !(FT_IS_SCALABLE(face) || HasColorStrikes(face))) {
            // The destructor doesn't run when a constructor throws, so the library is released
            // here; that also closes a face that did open but was refused.
            FT_Done_FreeType(library);
            Fail("the font is damaged, or is no TrueType or OpenType font");
        }
    }
    FontFile(const FontFile&) = delete;
    ~FontFile() { FT_Done_FreeType(library); }

    /// A copy of one of its tables, for the shaper; null if there is none.
    hb_blob_t* CopyTable(hb_tag_t tag) const {
        FT_ULong length = 0;
        // Tag 0 would be the whole file.
        if (tag == 0 || FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return nullptr;
        auto* copy = static_cast<FT_Byte*>(std::malloc(length));
        if (!copy || FT_Load_Sfnt_Table(face, tag, 0, copy, &length) != 0) {
            std::free(copy);
            return nullptr;
        }
        // The blob now owns the copy and frees it with std::free, which is why it came from
        // malloc.
        return hb_blob_create(reinterpret_cast<const char*>(copy), static_cast<unsigned>(length),
                              HB_MEMORY_MODE_WRITABLE, copy, std::free);
    }

    FT_Face face = nullptr;

private:
    /// A count of 0 is a seek, which fails with anything but 0.
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        const ByteSpan file = static_cast<FontFile*>(stream->descriptor.pointer)->file;
        if (count == 0) return offset > file.size() ? 1 : 0;
        if (offset >= file.size()) return 0;
        const std::size_t read = std::min<std::size_t>(count, file.size() - offset);
        std::memcpy(buffer, file.data() + offset, read);
        return static_cast<unsigned long>(read);
    }

    ByteSpan file;
    FT_StreamRec stream{};
    FT_Library library = nullptr;
};

/// The part of the cell from `i` to `i + 1` that lies between `from` and `to`.
float Overlap(int i, float from, float to) {
    // From 1.5 to 3, cell 1 gives 0.5 and cell 2 gives 1; cell 0 would give -0.5 and is held at 0.
    return std::max(std::min(to, i + 1.f) - std::max(from, static_cast<float>(i)), 0.f);
}

/// Shrinks premultiplied BGRA by averaging what each new pixel covers, and leaves straight RGBA. A new edge pixel
/// that hangs over the picture's edge is that much clearer.
Typeface::Coverage Resampled(const FT_Bitmap& bitmap, float scale) {
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    Typeface::Coverage out{0,
                           0,
                           static_cast<int>(std::ceil(static_cast<float>(width) * scale)),
                           static_cast<int>(std::ceil(static_cast<float>(height) * scale)),
                           {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const float top = static_cast<float>(y) / scale, bottom = static_cast<float>(y + 1) / scale;
        for (int x = 0; x < out.width; ++x) {
            const float left = static_cast<float>(x) / scale, right = static_cast<float>(x + 1) / scale;
            float sum[4] = {};
            for (int row = static_cast<int>(top); row < std::min(static_cast<int>(std::ceil(bottom)), height); ++row) {
                const std::uint8_t* pixels = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
                const float down = Overlap(row, top, bottom);
                for (int column = static_cast<int>(left); column < std::min(static_cast<int>(std::ceil(right)), width);
                     ++column) {
                    const float weight = down * Overlap(column, left, right);
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += weight * pixels[column * 4 + channel];
                }
            }
            // A new pixel covers 1 / (scale * scale) old ones, so this turns the sum into an
            // average: at 0.5, four opaque pixels sum to 1020 and give 255. The colours are
            // divided by the alpha sum instead, where the area cancels out; a clear pixel gets 0
            // rather than a division by zero.
            const float alpha = sum[3] * scale * scale;
            const float unmultiply = alpha > 0 ? 255 / sum[3] : 0;
            for (const int channel : {2, 1, 0}) {
                out.pixels.push_back(
                    static_cast<std::uint8_t>(std::lround(std::min(sum[channel] * unmultiply, 255.f))));
            }
            out.pixels.push_back(static_cast<std::uint8_t>(std::lround(std::min(alpha, 255.f))));
        }
    }
    return out;
}

struct LanguageState {
    std::string tag = "en";
    int version = 0;
};

struct DefaultFontState {
    void OnCreate() {
        Guarded([&] { font = LoadAsset<Font>(Font::kDefault); });
    }

    AssetRef<Font> font;
};

}  // namespace

// What Open builds from a file. `file` is made from Contents(), so `mapped` and `bytes` must be
// declared before it. The shaper keeps a pointer to `file` and fetches tables through it on
// demand, so the destructor drops the shaper while `file` still lives.
struct Typeface::Opened {
    Opened(std::shared_ptr<const MappedEntry> mapped, Bytes contents, int index)
        : mapped(std::move(mapped)), bytes(std::move(contents)), file(Contents(), index) {
        // The shaper checks a table once, when it first needs it, and trusts it after: it gets a copy of its own.
        hb_face_t* face = hb_face_create_for_tables(
            [](hb_face_t*, hb_tag_t tag, void* file) { return static_cast<const FontFile*>(file)->CopyTable(tag); },
            &file, nullptr);
        shaper = hb_font_create(face);
        hb_font_set_scale(shaper, kShapingScale, kShapingScale);
        // The font holds its own reference to the face, so this only gives up ours.
        hb_face_destroy(face);
        proportionalFigures = FiguresDiffer(shaper);
    }
    ~Opened() { hb_font_destroy(shaper); }

    ByteSpan Contents() const { return mapped ? mapped->Span() : ByteSpan(bytes); }

    std::shared_ptr<const MappedEntry> mapped;
    Bytes bytes;
    FontFile file;
    hb_font_t* shaper = nullptr;
    bool proportionalFigures = false;

private:
    // Collects the distinct advances of 0 to 9: a single value means figures of equal width.
    // Figures the font lacks are skipped, so a font without any gives false.
    static bool FiguresDiffer(hb_font_t* shaper) {
        std::set<hb_position_t> advances;
        for (char32_t figure = U'0'; figure <= U'9'; ++figure) {
            hb_codepoint_t glyph = 0;
            if (hb_font_get_nominal_glyph(shaper, figure, &glyph))
                advances.insert(hb_font_get_glyph_h_advance(shaper, glyph));
        }
        return advances.size() > 1;
    }
};

Bytes Typeface::Encode(ByteSpan file, int index) {
    const FontFile font(file, index);
    const bool color = HasColorStrikes(font.face);
    std::vector<Range> ranges;
    FT_UInt glyph = 0;
    // FreeType walks the characters in ascending order and ends with glyph 0, so runs can be
    // merged as they come: A, B, C, a become A to C and a to a, sorted and without overlap, as the
    // search in Has needs.
    for (auto code = FT_Get_First_Char(font.face, &glyph); glyph; code = FT_Get_Next_Char(font.face, code, &glyph)) {
        const auto character = static_cast<char32_t>(code);
        if (ranges.empty() || ranges.back().last + 1 != character) ranges.push_back({character, character});
        ranges.back().last = character;
    }
    if (ranges.empty()) Fail("the font has no characters");
    ByteWriter out;
    out.Write(index);
    out.Write(color);
    out.WriteArray(ranges);
    return std::move(out.bytes);
}

std::shared_ptr<Typeface> Typeface::Decode(Bytes bytes, Package& package) {
    ByteReader in(bytes);
    auto face = std::make_shared<Typeface>();
    face->index = in.Read<int>();
    face->color = in.Read<bool>();
    face->ranges = in.ReadArray<Range>();
    face->source = package.shared_from_this();
    return face;
}

bool Typeface::Has(char32_t character) const {
    // Finds the first range that ends at or after the character, which must also start no later.
    // With A to C and a to z, D finds a to z and fails on its start.
    const auto range = std::ranges::lower_bound(ranges, character, {}, &Range::last);
    return range != ranges.end() && range->first <= character;
}

bool Typeface::Open() const {
    // The outcome is kept either way, so a damaged file is reported once and not tried again.
    if (opened || damaged) return !damaged;
    try {
        const std::string entry = fmt::format("{}.{}", name, kFileExtension);
        // Mapped, since reading all of a large face would hold up the frame that first needs one of its characters.
        std::shared_ptr<const MappedEntry> mapped = source->Map(entry);
        opened = std::make_shared<Opened>(mapped, mapped ? Bytes() : source->Read(entry), index);
    } catch (const Error& error) {
        damaged = true;
        ReportFault(fmt::format("{} (in {}/{})", error.what(), packageName, name));
    }
    return !damaged;
}

hb_font_t* Typeface::Shaper() const {
    return opened->shaper;
}

bool Typeface::HasProportionalFigures() const {
    return opened->proportionalFigures;
}

Typeface::Coverage Typeface::Rasterize(unsigned glyph, int pixelsPerEm) const {
    if (color) return RasterizeColor(glyph, pixelsPerEm);
    const FT_Face face = opened->file.face;
    // Without hinting the shape stays true to the outline instead of being fitted to this size's
    // pixels. Embedded bitmaps are passed over, so that the outline is what gets rendered, as one
    // byte of coverage a pixel.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Coverage coverage{face->glyph->bitmap_left,
                      face->glyph->bitmap_top,
                      static_cast<int>(bitmap.width),
                      static_cast<int>(bitmap.rows),
                      {}};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so they are stepped by `pitch` and copied one by one. The bitmap
        // belongs to the face and is replaced when the next glyph is loaded.
        const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    return coverage;
}

Typeface::Coverage Typeface::RasterizeColor(unsigned glyph, int pixelsPerEm) const {
    const FT_Face face = opened->file.face;
    // The smallest size that is large enough, or else the largest.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        const FT_Pos size = face->available_sizes[i].x_ppem, chosen = face->available_sizes[best].x_ppem;
        // FreeType gives strike sizes in 64ths of a pixel, hence the shift. With strikes of 32, 64
        // and 128, a wish for 48 settles on 64 and one for 200 on 128.
        const FT_Pos wanted = FT_Pos{pixelsPerEm} << 6;
        if (chosen < wanted ? size > chosen : size >= wanted && size < chosen) best = i;
    }
    // Resampled reads four bytes a pixel, so anything but BGRA is turned away, and an x_ppem of 0
    // would divide by zero below.
    if (FT_Select_Size(face, best) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || face->size->metrics.x_ppem == 0) {
        return {};
    }
    const float scale = static_cast<float>(pixelsPerEm) / face->size->metrics.x_ppem;
    Coverage coverage = Resampled(face->glyph->bitmap, scale);
    coverage.left = static_cast<int>(std::round(static_cast<float>(face->glyph->bitmap_left) * scale));
    coverage.top = static_cast<int>(std::round(static_cast<float>(face->glyph->bitmap_top) * scale));
    return coverage;
}

Bytes Font::Encode(const std::vector<std::string>& faces, std::string_view language) {
    ByteWriter out;
    out.WriteString(language);
    out.WriteCount(faces.size());
    for (const std::string& face : faces) out.WriteString(face);
    return std::move(out.bytes);
}

std::shared_ptr<Font> Font::Decode(Bytes bytes, Package&) {
    ByteReader in(bytes);
    auto font = std::make_shared<Font>();
    font->language = in.ReadString();
    // This loads the typefaces' assets but doesn't open their font files; FaceFor does that when a
    // character calls for one.
    for (std::size_t left = in.ReadCount(); left > 0; --left) {
        font->faces.push_back(LoadAsset<Typeface>(in.ReadString()));
    }
    return font;
}

// Goes through the chain twice: first for a face of the wanted kind, then for any that has the
// character. Open comes last in each test, so that a file is read only when its face is about to
// be used, and a damaged one is passed over for the next. The pointer leads into `faces` and holds
// until that changes.
const AssetRef<Typeface>* Font::FaceFor(char32_t character, bool emoji) const {
    for (const AssetRef<Typeface>& face : faces) {
        if (face->Has(character) && face->IsColor() == emoji && face->Open()) return &face;
    }
    for (const AssetRef<Typeface>& face : faces) {
        if (face->Has(character) && face->Open()) return &face;
    }
    return nullptr;
}

void SetTextLanguage(std::string tag) {
    LanguageState& state = Service<LanguageState>();
    // Setting the same tag again leaves the version alone, so whoever compares versions sees no
    // change.
    if (state.tag != tag) state = {std::move(tag), state.version + 1};
}

const std::string& TextLanguage() {
    return Service<LanguageState>().tag;
}

int TextLanguageVersion() {
    return Service<LanguageState>().version;
}

const AssetRef<Font>& DefaultFont() {
    return Service<DefaultFontState>().font;
}

}  // namespace engine
