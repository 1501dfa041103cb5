#include "engine/text/shaping.h"

#include <hb.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr const char* kSpritePackage = "inline";
/// In ems.
constexpr float kSpriteAdvance = 1.2f, kMissingAdvance = 0.6f;

struct Shaper {
    ~Shaper() { hb_buffer_destroy(buffer); }

    hb_buffer_t* buffer = hb_buffer_create();
};

struct LineBreaker {
    LineBreaker() {
        UErrorCode status = U_ZERO_ERROR;
        iterator = ubrk_open(UBRK_LINE, "@lb=strict", nullptr, 0, &status);
        if (U_FAILURE(status)) Fail("can't load the rules for breaking lines: {}", u_errorName(status));
    }
    ~LineBreaker() { ubrk_close(iterator); }

    UBreakIterator* iterator;
};

/// Accents, joiners and variation selectors, which belong with the character before them.
bool IsAttached(char32_t character) {
    return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

bool IsInvisible(char32_t character) {
    return u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_iscntrl(character);
}

bool IsHangul(char32_t character) {
    return u_getIntPropertyValue(character, UCHAR_HANGUL_SYLLABLE_TYPE) != U_HST_NOT_APPLICABLE;
}

bool IsEastAsian(std::string_view language) {
    return language.starts_with("zh") || language == "ja" || language == "ko";
}

const std::string& LanguageFor(const Font& font) {
    const std::string& player = TextLanguage();
    return IsEastAsian(player) || font.language.empty() ? player : font.language;
}

/// Elsewhere a full-width bracket or colon looks out of place, and would load the huge CJK face for its sake alone.
void NarrowFullWidthForms(std::u32string& characters) {
    for (char32_t& character : characters) {
        if (character >= U'！' && character <= U'～') character -= U'！' - U'!';
    }
}

/// Unknown for characters that every script shares.
hb_script_t ScriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ? HB_SCRIPT_UNKNOWN : script;
}

/// Where the stretch of one face, script and style that starts at `begin` ends.
int EndOfRun(const RichText& text, int begin, const Font& font, const AssetRef<Typeface>& face) {
    hb_script_t script = ScriptOf(text.characters[begin]);
    int end = begin + 1;
    for (; end < std::ssize(text.characters); ++end) {
        const char32_t character = text.characters[end];
        if (IsAttached(character) && (face->Has(character) || IsInvisible(character))) continue;
        if (text.styleOf[end] != text.styleOf[begin] || character < U' ' || font.FaceFor(character) != &face) break;
        const hb_script_t own = ScriptOf(character);
        if (script == HB_SCRIPT_UNKNOWN) script = own;
        if (own != HB_SCRIPT_UNKNOWN && own != script) break;
    }
    return end;
}

}  // namespace

void ShapedText::Shape(std::string_view source, const Font& font, float size, bool tags) {
    text.Read(source, size, tags);
    if (!IsEastAsian(LanguageFor(font))) NarrowFullWidthForms(text.characters);
    glyphs.clear();
    sprites.clear();
    breaks.clear();
    lacksGlyph = false;
    for (int begin = 0; begin < std::ssize(text.characters);) {
        const char32_t character = text.characters[begin];
        const bool isLetter = character != RichText::kSpriteCharacter && !IsInvisible(character);
        if (const AssetRef<Typeface>* face = isLetter ? font.FaceFor(character) : nullptr) {
            const int end = EndOfRun(text, begin, font, *face);
            AddRun(*face, begin, end, LanguageFor(font));
            begin = end;
        } else {
            AddUnshaped(begin++);
        }
    }
}

void ShapedText::AddRun(const AssetRef<Typeface>& face, int begin, int end, const std::string& language) {
    hb_buffer_t* buffer = Service<Shaper>().buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.characters.data()),
                        static_cast<int>(text.characters.size()), begin, end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_buffer_guess_segment_properties(buffer);
    // Quicksand's "fi" loses its dot, and would type and delete as one letter.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(face->Shaper(), buffer, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float size = text.styles[text.styleOf[begin]].size, unit = size / Typeface::kShapingScale;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.face = &face,
                          .id = infos[i].codepoint,
                          .cluster = static_cast<int>(infos[i].cluster),
                          .size = size,
                          .advance = static_cast<float>(places[i].x_advance) * unit,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * unit,
                          .isSpace = u_isWhitespace(text.characters[infos[i].cluster]) != 0});
    }
}

void ShapedText::AddUnshaped(int character) {
    const TextStyle& style = text.styles[text.styleOf[character]];
    Glyph& glyph = glyphs.emplace_back(Glyph{.cluster = character, .size = style.size});
    glyph.isSpace = glyph.endsLine = text.characters[character] == U'\n';
    if (IsInvisible(text.characters[character])) return;

    if (!style.sprite.empty() && Assets().Has(kSpritePackage)) {
        Package& package = Assets().Resolve(kSpritePackage).first;
        Guarded([&] { glyph.sprite = sprites.emplace_back(package.Load<Sprite>(style.sprite)).get(); });
    }
    glyph.advance = style.size * (glyph.sprite ? kSpriteAdvance : kMissingAdvance);
    lacksGlyph |= !glyph.sprite;
}

bool ShapedText::CanBreakBefore(int glyph) {
    if (breaks.empty()) FindBreaks();
    return StartsCluster(glyph) && breaks[glyphs[glyph].cluster];
}

void ShapedText::FindBreaks() {
    const std::u32string& characters = text.characters;
    std::u16string units(characters.size() * U16_MAX_LENGTH, u'\0');
    int length = 0;
    for (const char32_t character : characters) U16_APPEND_UNSAFE(units, length, character);

    UBreakIterator* iterator = Service<LineBreaker>().iterator;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, units.data(), length, &status);
    int unit = 0, next = ubrk_next(iterator);
    for (std::size_t i = 0; i < characters.size(); unit += U16_LENGTH(characters[i]), ++i) {
        const bool allowed = unit == next;
        if (allowed) next = ubrk_next(iterator);
        // Korean may break between any two syllables, but reads better with its words whole.
        breaks.push_back(allowed && !(IsHangul(characters[i]) && u_isalnum(characters[i - 1])));
    }
}

}  // namespace engine
