#include "engine/text/shaping.h"

#include <hb.h>

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/utf16.h>
#include <span>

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

struct Reorderer {
    Reorderer() {
        if (!bidi) Fail("can't start the bidirectional algorithm");
    }
    ~Reorderer() { ubidi_close(bidi); }

    UBiDi* bidi = ubidi_open();
    std::u16string units;
};

/// Gives each figure the same side bearings, keeping the width of its ink. Where a face's figures differ, its side
/// bearings differ too: Quicksand's 4 stands a sixth of an em from its neighbours and its 1 nearly touches the figure
/// before it, so that "4451" reads as "4 451". A mark on a figure shares its cluster, and moves with the figure's ink.
void EvenFigures(std::span<Glyph> glyphs, const std::u32string& characters, hb_font_t* shaper, float unit) {
    constexpr float kBearing = 0.04f * Typeface::kShapingScale;
    int figure = -1;
    float markShift = 0;
    for (Glyph& glyph : glyphs) {
        if (glyph.cluster == figure) {
            glyph.offset.x += markShift;
            continue;
        }
        figure = -1;
        const char32_t character = characters[glyph.cluster];
        hb_codepoint_t own = 0;
        hb_glyph_extents_t ink{};
        if (character < U'0' || character > U'9' || !hb_font_get_nominal_glyph(shaper, character, &own) ||
            own != glyph.id || !hb_font_get_glyph_extents(shaper, glyph.id, &ink)) {
            continue;
        }
        const float shift = (kBearing - static_cast<float>(ink.x_bearing)) * unit,
                    advance = (static_cast<float>(ink.width) + 2 * kBearing) * unit;
        // A mark is placed from the pen after the figure, which the new advance moves.
        markShift = shift + glyph.advance - advance;
        glyph.offset.x += shift;
        glyph.advance = advance;
        figure = glyph.cluster;
    }
}

/// ICU counts in UTF-16.
void ToUtf16(const std::u32string& characters, std::u16string& units) {
    units.resize(characters.size() * U16_MAX_LENGTH);
    int length = 0;
    for (const char32_t character : characters) U16_APPEND_UNSAFE(units, length, character);
    units.resize(length);
}

/// Letters, digits and marks that make a text bidirectional.
bool IsRightToLeft(char32_t character) {
    switch (u_charDirection(character)) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
        case U_ARABIC_NUMBER:
        case U_RIGHT_TO_LEFT_EMBEDDING:
        case U_RIGHT_TO_LEFT_OVERRIDE:
        case U_RIGHT_TO_LEFT_ISOLATE: return true;
        default: return false;
    }
}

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

/// ICU's name for a tag such as "zh-Hant", with a keyword.
std::string LocaleOf(const std::string& language, std::string_view keyword) {
    char locale[ULOC_FULLNAME_CAPACITY] = "";
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(language.c_str(), locale, sizeof locale, nullptr, &status);
    return fmt::format("{}@{}", U_SUCCESS(status) ? locale : "", keyword);
}

/// Not a closing mark, a stop, a prolonged sound, a small kana, a space or line feed, nor a mark or joiner that belongs
/// to the letter before.
bool MayStartLine(char32_t character) {
    if (u_charType(character) == U_FINAL_PUNCTUATION) return false;
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
        case U_LB_SPACE:
        case U_LB_LINE_FEED:
        case U_LB_CARRIAGE_RETURN:
        case U_LB_MANDATORY_BREAK:
        case U_LB_NEXT_LINE:
        case U_LB_COMBINING_MARK:
        case U_LB_ZWJ:
        case U_LB_WORD_JOINER:
        case U_LB_GLUE:
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
        case U_LB_CONDITIONAL_JAPANESE_STARTER: return false;
        default: return true;
    }
}

/// Not an opening mark, nor a joiner.
bool MayEndLine(char32_t character) {
    if (u_charType(character) == U_INITIAL_PUNCTUATION) return false;
    switch (u_getIntPropertyValue(character, UCHAR_LINE_BREAK)) {
        case U_LB_OPEN_PUNCTUATION:
        case U_LB_ZWJ:
        case U_LB_WORD_JOINER:
        case U_LB_GLUE: return false;
        default: return true;
    }
}

/// Unknown for characters that every script shares.
hb_script_t ScriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ? HB_SCRIPT_UNKNOWN : script;
}

/// Shown as a picture in colour, by default or by a variation selector, or as part of a sequence joined into one.
bool IsEmoji(const std::u32string& characters, int at) {
    const char32_t character = characters[at];
    const char32_t next = at + 1 < std::ssize(characters) ? characters[at + 1] : 0;
    if (next == U'\uFE0F' || (at > 0 && characters[at - 1] == U'\u200D')) return true;
    // Nothing below the watch is a picture by default.
    return character >= U'\u231A' && next != U'\uFE0E' && u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION);
}

/// What a break iterator finds: where lines may break by the strict rules, or where phrases or words meet.
enum class Boundaries { Lines, Phrases, Words };

/// Opening one reads its rules, which takes far longer than breaking a text, so each is kept once open.
class Breakers {
public:
    ~Breakers() {
        for (const Open& each : open) ubrk_close(each.iterator);
    }

    /// Calls at(i) for each character but the first that a boundary stands before.
    template <class At>
    void ForEachBoundary(Boundaries kind, const std::string& language, const std::u32string& characters, At at) {
        UBreakIterator* iterator = Find(kind, language);
        ToUtf16(characters, units);
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(iterator, units.data(), static_cast<int>(units.size()), &status);
        std::size_t i = 0;
        int unit = 0;
        for (int next = ubrk_next(iterator); next != UBRK_DONE; next = ubrk_next(iterator)) {
            while (unit < next && i < characters.size()) unit += U16_LENGTH(characters[i++]);
            if (unit == next && i < characters.size()) at(i);
        }
    }

private:
    struct Open {
        Boundaries kind;
        std::string language;
        UBreakIterator* iterator;
    };

    UBreakIterator* Find(Boundaries kind, const std::string& language) {
        for (const Open& each : open) {
            if (each.kind == kind && each.language == language) return each.iterator;
        }
        const std::string locale = LocaleOf(language, kind == Boundaries::Phrases ? "lw=phrase" : "lb=strict");
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* iterator =
            ubrk_open(kind == Boundaries::Words ? UBRK_WORD : UBRK_LINE, locale.c_str(), nullptr, 0, &status);
        if (U_FAILURE(status)) Fail("can't load the rules for breaking lines in {}: {}", locale, u_errorName(status));
        open.push_back({kind, language, iterator});
        return iterator;
    }

    std::vector<Open> open;
    std::u16string units;
};

}  // namespace

const AssetRef<Typeface>* ShapedText::FaceAt(const Font& font, int character) const {
    return font.FaceFor(text.characters[character], !isSimple && IsEmoji(text.characters, character));
}

/// Where the stretch of one face, script, direction and style that starts at `begin` ends.
int ShapedText::EndOfRun(const Font& font, int begin, const AssetRef<Typeface>& face) const {
    hb_script_t script = ScriptOf(text.characters[begin]);
    int end = begin + 1;
    for (; end < std::ssize(text.characters); ++end) {
        const char32_t character = text.characters[end];
        if (IsAttached(character) && (face->Has(character) || IsInvisible(character))) continue;
        if (text.styleOf[end] != text.styleOf[begin] || LevelOf(end) != LevelOf(begin) || character < U' ' ||
            FaceAt(font, end) != &face) {
            break;
        }
        const hb_script_t own = ScriptOf(character);
        if (script == HB_SCRIPT_UNKNOWN) script = own;
        if (own != HB_SCRIPT_UNKNOWN && own != script) break;
    }
    return end;
}

void ShapedText::Shape(std::string_view source, const Font& font, float size, bool tags) {
    text.Read(source, size, tags);
    language = LanguageFor(font);
    if (!IsEastAsian(language)) NarrowFullWidthForms(text.characters);
    glyphs.clear();
    sprites.clear();
    breaks.clear();
    hasWords = false;
    lacksGlyph = false;
    // Below Hebrew nothing reads right to left, is a picture by default or asks to be one.
    isSimple = std::ranges::all_of(text.characters, [](char32_t character) { return character < U'\u0590'; });
    FindLevels();
    for (int begin = 0; begin < std::ssize(text.characters);) {
        const char32_t character = text.characters[begin];
        const bool isLetter = character != RichText::kSpriteCharacter && !IsInvisible(character);
        if (const AssetRef<Typeface>* face = isLetter ? FaceAt(font, begin) : nullptr) {
            const int end = EndOfRun(font, begin, *face);
            AddRun(*face, begin, end, language);
            begin = end;
        } else {
            AddUnshaped(begin++);
        }
    }
}

void ShapedText::FindLevels() {
    levels.clear();
    if (isSimple || std::ranges::none_of(text.characters, IsRightToLeft)) return;

    auto& [bidi, units] = Service<Reorderer>();
    ToUtf16(text.characters, units);
    UErrorCode status = U_ZERO_ERROR;
    // Each paragraph reads in the direction of its first letter, as a name in Arabic should.
    ubidi_setPara(bidi, units.data(), static_cast<int>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* unitLevels = ubidi_getLevels(bidi, &status);
    if (U_FAILURE(status)) Fail("can't order a text by direction: {}", u_errorName(status));
    int unit = 0;
    for (const char32_t character : text.characters) {
        levels.push_back(unitLevels[unit]);
        unit += U16_LENGTH(character);
    }
}

void ShapedText::AddRun(const AssetRef<Typeface>& face, int begin, int end, const std::string& language) {
    const std::uint8_t level = LevelOf(begin);
    hb_buffer_t* buffer = Service<Shaper>().buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.characters.data()),
                        static_cast<int>(text.characters.size()), begin, end - begin);
    hb_buffer_set_direction(buffer, level % 2 != 0 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    hb_buffer_guess_segment_properties(buffer);
    // Quicksand's "fi" loses its dot, and would type and delete as one letter. Emoji sequences are ligatures.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
    hb_shape(face->Shaper(), buffer, &kNoLigatures, face->IsColor() ? 0 : 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float size = text.styles[text.styleOf[begin]].size, unit = size / Typeface::kShapingScale;
    const std::size_t first = glyphs.size();
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({.face = &face,
                          .id = infos[i].codepoint,
                          .cluster = static_cast<int>(infos[i].cluster),
                          .size = size,
                          .advance = static_cast<float>(places[i].x_advance) * unit,
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * unit,
                          .isSpace = u_isWhitespace(text.characters[infos[i].cluster]) != 0,
                          .level = level});
    }
    if (face->HasProportionalFigures()) {
        EvenFigures(std::span(glyphs).subspan(first), text.characters, face->Shaper(), unit);
    }
    // The shaper gives right-to-left glyphs in visual order; laying out a line turns them back.
    if (level % 2 != 0) std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(first), glyphs.end());
}

void ShapedText::AddUnshaped(int character) {
    const TextStyle& style = text.styles[text.styleOf[character]];
    Glyph& glyph = glyphs.emplace_back(Glyph{.cluster = character, .size = style.size, .level = LevelOf(character)});
    glyph.isSpace = glyph.endsLine = text.characters[character] == U'\n';
    if (IsInvisible(text.characters[character])) return;

    if (!style.sprite.empty() && Assets().Has(kSpritePackage)) {
        Package& package = Assets().Resolve(kSpritePackage).first;
        Guarded([&] { glyph.sprite = sprites.emplace_back(package.Load<Sprite>(style.sprite)).get(); });
    }
    glyph.advance = style.size * (glyph.sprite ? kSpriteAdvance : kMissingAdvance);
    lacksGlyph |= !glyph.sprite;
}

bool ShapedText::CanBreakBefore(int glyph, LineBreak least) {
    if (breaks.empty()) FindBreaks();
    if (least <= LineBreak::InPhrase && !hasWords) FindWords();
    return StartsCluster(glyph) && breaks[glyphs[glyph].cluster] >= least;
}

void ShapedText::FindBreaks() {
    const std::u32string& characters = text.characters;
    Breakers& breakers = Service<Breakers>();
    const bool isJapanese = language == "ja";
    breaks.assign(characters.size(), LineBreak::Never);
    breakers.ForEachBoundary(Boundaries::Lines, language, characters,
                             [&](std::size_t i) { breaks[i] = isJapanese ? LineBreak::InWord : LineBreak::Free; });
    if (isJapanese) {
        // Within what the strict rules allow.
        breakers.ForEachBoundary(Boundaries::Phrases, language, characters, [&](std::size_t i) {
            if (breaks[i] == LineBreak::InWord) breaks[i] = LineBreak::Free;
        });
    }
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const char32_t before = characters[i - 1];
        // Korean may break between any two syllables, but reads better with its words whole.
        if (IsHangul(characters[i]) && u_isalnum(before)) breaks[i] = LineBreak::Never;
        // A list joined by full-width commas has no spaces, and its commas are narrowed outside East Asian languages:
        // without this it would be one long word.
        if ((before == U',' || before == U'，' || before == U'、') && u_isalpha(characters[i])) {
            breaks[i] = LineBreak::Free;
        }
        if (breaks[i] == LineBreak::Never && MayStartLine(characters[i]) && MayEndLine(before)) {
            breaks[i] = LineBreak::Forced;
        }
    }
}

/// Only a Japanese phrase wider than a line needs them.
void ShapedText::FindWords() {
    hasWords = true;
    if (language != "ja") return;
    Service<Breakers>().ForEachBoundary(Boundaries::Words, language, text.characters, [&](std::size_t i) {
        if (breaks[i] == LineBreak::InWord) breaks[i] = LineBreak::InPhrase;
    });
}

}  // namespace engine
