/*
 * Tests text from its characters to the quads on screen: decoding, tags, shaping into glyphs, line
 * breaking, right-to-left order, shrinking and painting, and last the editable field. The
 * fixture's helpers stop at successive stages, so a test can look at shaped glyphs, broken lines,
 * visual order or painted colours. Expected widths and breaks rest on the game's own faces at size
 * 40, so changing a face can move them. The text language is set through a global call, and tests
 * that depend on it set it before they shape anything.
 */
#include "engine/text/text.h"

#include <hb.h>

#include <fstream>

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/core/utf8.h"
#include "engine/render/painter.h"
#include "engine/text/input_field.h"
#include "engine/text/paragraph.h"
#include "framework/assets/ab_res_file_path.h"
#include "support/interface_test.h"
#include "support/line_rules.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextTest : public InterfaceTest {
protected:
    // Mounts the game's own packages, so that shaping and measuring use the faces that players
    // see.
    TextTest() { Assets().Mount(framework::AB_ResFilePath::GetAssetBundleDirPath(), build::kScrambleKey); }

    // The fields become attributes of the Text element. A box of zero serves tests that look only
    // at glyphs, colours or preferred size.
    static Handle<Text> Label(std::string_view text, Vec2 box, std::string_view fields = "") {
        const auto label =
            Build(fmt::format("<node size='{} {}'><Text size='40' {}/></node>", box.x, box.y, fields))->Get<Text>();
        // Set by a call and not in the markup, so a text may hold quotes and tags without
        // disturbing the parser.
        label->SetText(text);
        return label;
    }
    static ShapedText Shape(std::string_view text) {
        ShapedText shaped;
        shaped.Shape(text, *DefaultFont(), 40, true);
        return shaped;
    }
    // Returns the lines untrimmed, as the check of the line rules needs them; Lines trims them for
    // easy comparison.
    static std::vector<std::u32string> Broken(std::string_view text, float width) {
        ShapedText shaped = Shape(text);
        Paragraph paragraph;
        paragraph.Break(shaped, width, 1);
        return paragraph.LinesOf(shaped);
    }
    static std::vector<std::string> Lines(std::string_view text, float width) {
        std::vector<std::string> lines;
        for (const std::u32string& line : Broken(text, width)) lines.emplace_back(Trim(EncodeUtf8(line)));
        return lines;
    }
    /// Each line's characters as they stand from left to right.
    static std::vector<std::string> Seen(std::string_view text, float width) {
        ShapedText shaped = Shape(text);
        Paragraph paragraph;
        paragraph.Break(shaped, width, 1);
        const auto& [characters, styleOf, styles] = shaped.text;
        // The characters of a cluster run up to the start of the next cluster, or to the end of
        // the text for the last one. Glyphs that belong to the same cluster are skipped on the
        // way.
        const auto endOf = [&](int glyph) {
            while (++glyph < std::ssize(shaped.glyphs) && !shaped.StartsCluster(glyph)) continue;
            return glyph < std::ssize(shaped.glyphs) ? shaped.glyphs[glyph].cluster : std::ssize(characters);
        };
        std::vector<std::string> lines;
        for (const Paragraph::Line& line : paragraph.lines) {
            std::u32string seen;
            for (int i = line.begin; i < line.end; ++i) {
                // A line's range counts places from left to right, and order maps each place to
                // its glyph. It is empty when nothing had to be turned, and then the place is the
                // glyph.
                const int glyph = paragraph.order.empty() ? i : paragraph.order[i];
                const int cluster = shaped.glyphs[glyph].cluster;
                // Adds the whole cluster at its first glyph, so a letter with marks, or an emoji
                // joined from several characters, appears once and in its typed order.
                if (shaped.StartsCluster(glyph)) seen += characters.substr(cluster, endOf(glyph) - cluster);
            }
            lines.emplace_back(Trim(EncodeUtf8(seen)));
        }
        return lines;
    }
    /// One for each quad, in drawing order.
    static std::vector<Color32> Painted(Handle<Text> label) {
        Painter painter;
        label->Paint(painter);
        std::vector<Color32> colors;
        // Each quad has four vertices, and the first one's colour stands for all of them.
        for (std::size_t i = 0; i < painter.Vertices().size(); i += 4) colors.push_back(painter.Vertices()[i].color);
        return colors;
    }

    static constexpr Color32 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};
};

TEST(Utf8, CountsCharactersAndSurvivesGarbage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé語🍜")), "aé語🍜");
    EXPECT_EQ(FirstCharacters("aé語🍜", 3), "aé語");
    // 0xff can't begin a character and becomes one replacement. The two bytes after the hyphen are
    // the start of a three-byte character and become one together.
    EXPECT_EQ(DecodeUtf8("\xff-\xe8\xaa"), U"\uFFFD-\uFFFD");
}

TEST_F(TextTest, TagsNestAndBadOnesChangeNothing) {
    // The bad colour, with a letter o among its digits, still opens a level. Its closing tag
    // therefore ends that level and leaves d red; the last closing tag has nothing to end.
    EXPECT_THAT(Painted(Label("a<color=#FF0000>b<color=#00000o>c</color>d</color>e</color>", {0, 0})),
                ElementsAre(kWhite, kRed, kRed, kRed, kWhite));
    // An unknown tag and an unfinished one stay as text, while a known tag with a bad value
    // disappears without effect.
    EXPECT_EQ(Shape("1<2 <b> <size=nan>x</size><size=50%>y <color").text.characters, U"1<2 <b> xy <color");
    const ShapedText sized = Shape("<size=-3>a<size=50%>b</size>c");
    // Half of 40. The size of -3 is ignored, so the percentage works on the label's own size, and
    // c returns to 40.
    EXPECT_EQ(sized.glyphs[1].size, 20);
    EXPECT_EQ(sized.glyphs[2].size, 40);
    // With tags off, all eight characters of the tag are drawn.
    EXPECT_EQ(Painted(Label("<size=9>", {0, 0}, "tags='false'")).size(), 8u);
    EXPECT_NE(Shape("<sprite=9>").glyphs[0].sprite, nullptr);
}

TEST_F(TextTest, LinesBreakByTheRulesOfTheirScript) {
    EXPECT_THAT(Lines("Miso ramen bar\n\nhot", 240), ElementsAre("Miso ramen", "bar", "", "hot"));
    // Four characters of 40 would fit in 165, but the stop may not begin a line, so it takes 临
    // down with it.
    EXPECT_THAT(Lines("欢迎光临。请坐", 165), ElementsAre("欢迎光", "临。请坐"));
    EXPECT_THAT(Lines("어서 오세요", 170), ElementsAre("어서", "오세요"));
    // Thai writes no spaces between words, so this break needs knowledge of the words themselves.
    EXPECT_THAT(Lines("ยินดีต้อนรับ", 150), ElementsAre("ยินดี", "ต้อนรับ"));
    // Nothing fits in a width of 1, and still each line gets a letter together with its accent.
    EXPECT_THAT(Lines("e\u0301x\u0301", 1), ElementsAre("e\u0301", "x\u0301"));
    // A list joined by full-width commas, in a language that writes spaces.
    EXPECT_THAT(Lines("Pralinen，Pizzaofen，Landbraten", 400), ElementsAre("Pralinen,Pizzaofen,", "Landbraten"));
}

// However narrow the line, even where a word has to be split, no line begins with a closing mark, a stop, the prolonged
// sound or a small kana, nor ends with an opening mark; the split once gave "ドリンクコ" and "ーナー".
TEST_F(TextTest, JapaneseAndChineseMarksStayOnTheirLine) {
    const std::pair<const char*, const char*> texts[] = {
        {"ja", "ドリンクコーナー"},
        {"ja", "ちょっと待ってね。シャッフルしよう！"},
        {"ja", "「ジュース」（大）を々々置く。"},
        {"ja", "新メニュー！（Lv.3）"},
        {"zh-Hans", "饮料角（小）。「果汁」，好的！"},
        {"zh-Hans", "一、二、三。“好”：是"},
        {"zh-Hant", "飲料角「果汁」。（大）"},
    };
    // The language comes first, because it decides both the breaking rules and the glyphs.
    for (const auto& [language, text] : texts) {
        SetTextLanguage(language);
        // Starts at half a full-width character, where every break is forced, and ends where the
        // longest text fits on one line.
        for (float width = 20; width <= 600; width += 10) {
            EXPECT_THAT(BreaksAgainstTheRules(Broken(text, width)), testing::IsEmpty()) << text << " in " << width;
        }
    }
}

// Japanese reads best with its phrases whole, and where a phrase is wider than the line, with its words whole.
TEST_F(TextTest, JapaneseBreaksBetweenPhrasesAndThenWords) {
    SetTextLanguage("ja");
    // The phrase ドリンクコーナーで takes 9 * 40 = 360. One more character would fit, but it would cut 売る
    // in two.
    EXPECT_THAT(Lines("ドリンクコーナーで売る", 400), ElementsAre("ドリンクコーナーで", "売る"));
    // At 240 that phrase is too wide and falls apart into words. Six characters would fit, yet the
    // line ends after four, where the word does.
    EXPECT_THAT(Lines("ドリンクコーナーで売る", 240), ElementsAre("ドリンク", "コーナーで", "売る"));
    EXPECT_THAT(Lines("ホットドッグ屋台をレベル3に上げる", 560), ElementsAre("ホットドッグ屋台をレベル3に", "上げる"));
    // A word wider than the line breaks where its letters allow, as Japanese may; where they allow none, the mark
    // stands out past the edge, and that counts as clipped.
    EXPECT_THAT(Lines("ドリンク", 120), ElementsAre("ドリン", "ク"));
    // Shrinking is off, or the label would pick a smaller size and never have to break. Three
    // letters are exactly 120 wide, so nothing stands out.
    EXPECT_FALSE(Label("ドリンク", {120, 200}, "shrink='false'")->IsClipped());
    EXPECT_THAT(Lines("コーヒー", 60), ElementsAre("コー", "ヒー"));
    EXPECT_THAT(Lines("コー\nヒー", 60), ElementsAre("コー", "ヒー"));
    // コー needs 80 but has only 60, and the prolonged sound mark may not begin a line.
    EXPECT_TRUE(Label("コーヒー", {60, 200}, "shrink='false'")->IsClipped());
    // Chinese and Korean keep their own rules.
    SetTextLanguage("zh-Hans");
    // Also shows that the phrase rules end with the switch away from Japanese.
    EXPECT_THAT(Lines("欢迎光临。请坐", 165), ElementsAre("欢迎光", "临。请坐"));
    // In Chinese a quotation mark opens or closes like a bracket, so a line may end before “ and not after it.
    EXPECT_THAT(Lines("人们在这里说“我愿意”。", 260), ElementsAre("人们在这里说", "“我愿意”。"));
    SetTextLanguage("ko");
    EXPECT_THAT(Lines("어서 오세요", 170), ElementsAre("어서", "오세요"));
}

TEST_F(TextTest, NamesInAnyScriptHaveEveryGlyphAndStandInVisualOrder) {
    // A typed name, the same name as it reads from left to right on screen, and its number of
    // glyphs. Joined emoji count once: a family of three is one glyph, and two flags typed with
    // four characters are two.
    struct Name {
        const char *typed, *seen;
        std::size_t glyphs;
    };
    const Name names[] = {
        {"محمد علي", "يلع دمحم", 8},
        {"שלום עולם", "םלוע םולש", 9},
        {"Ali محمد 123 علي", "Ali يلع 123 دمحم", 16},
        // A paragraph reads in the direction of its first letter.
        {"علي Ali 7", "Ali 7 يلع", 9},
        {"Sam 😀🍔", "Sam 😀🍔", 6},
        {"👋🏽 Bo", "👋🏽 Bo", 4},
        {"👨‍👩‍👧", "👨‍👩‍👧", 1},
        {"🇯🇵🇫🇷", "🇯🇵🇫🇷", 2},
    };
    for (const auto& [typed, seen, glyphs] : names) {
        SCOPED_TRACE(typed);
        ShapedText shaped = Shape(typed);
        EXPECT_FALSE(shaped.lacksGlyph);
        // Glyph 0 is the one a face draws for a character it lacks, so every glyph needs both a
        // face and another id.
        EXPECT_TRUE(std::ranges::all_of(shaped.glyphs, [](const Glyph& glyph) { return glyph.face && glyph.id; }));
        EXPECT_EQ(shaped.glyphs.size(), glyphs);
        EXPECT_THAT(Seen(typed, Paragraph::kUnbounded), ElementsAre(seen));
        const float width = Label(typed, {0, 0})->PreferredWidth();
        // Bounds the average advance between 12 and 52 per glyph, which catches widths that were
        // lost or counted twice. Eight glyphs must come out between 96 and 416.
        EXPECT_GT(width, 0.3f * 40 * glyphs);
        EXPECT_LT(width, 1.3f * 40 * glyphs);
    }
}

TEST_F(TextTest, RightToLeftLinesBreakInReadingOrderAndThenTurn) {
    EXPECT_THAT(Lines("محمد علي حسن", 200), ElementsAre("محمد علي", "حسن"));
    // Each line is turned on its own after the break, so the word typed last stands on the last
    // line. Turning the whole text first would put it on the first.
    EXPECT_THAT(Seen("محمد علي حسن", 200), ElementsAre("يلع دمحم", "نسح"));
    // The paragraph begins with a Latin letter, so Ali stays at the left and only the Arabic run
    // turns.
    EXPECT_THAT(Seen("Ali محمد علي", 190), ElementsAre("Ali دمحم", "يلع"));

    const Handle<Text> label = Label("שלום", {0, 0});
    std::vector<float> carets;
    // Four letters have five caret places. Reading from right to left, place 0 is the rightmost.
    for (int character = 0; character <= 4; ++character) carets.push_back(label->CaretAt(character).min.x);
    EXPECT_TRUE(std::ranges::is_sorted(carets, std::greater()));
    // Points 5 beyond either end give the nearest end of the text, not nothing.
    EXPECT_EQ(label->CharacterNear({carets[0] + 5, 0}), 0);
    EXPECT_EQ(label->CharacterNear({carets[4] - 5, 0}), 4);
}

TEST_F(TextTest, EmojiKeepTheirColoursBesideTintedOutlinedLetters) {
    // A heart is a letter unless a variation selector asks for the picture.
    const Handle<Text> label = Label("a❤<color=#00FF00>😀</color>❤\uFE0F", {0, 0}, "outline='3' color='#FF0000'");
    EXPECT_FALSE(label->IsClipped());
    // Outlines of the two letters come first, then the letters, then the two pictures. The
    // pictures get no outline and take neither the label's red nor the tag's green.
    EXPECT_THAT(Painted(label), ElementsAre(kBlack, kBlack, kRed, kRed, kWhite, kWhite));

    Painter painter;
    label->Paint(painter);
    // Two outlines and two letters come before it, so the face is the fifth quad and starts at
    // vertex 16.
    const Painter::Vertex* smile = &painter.Vertices()[4 * 4];
    ASSERT_EQ(painter.Batches().size(), 1u);
    const Texture& page = *painter.Batches()[0].textures[smile->texture];
    EXPECT_EQ(smile->mode, Painter::Mode::Plain);
    EXPECT_FALSE(page.IsField());
    // Vertices 0 and 2 are opposite corners. At size 40 the picture has to be between 36 and 52
    // high, about as tall as the line's letters.
    const float height = smile[2].position.y - smile[0].position.y;
    EXPECT_GT(height, 0.9f * 40);
    EXPECT_LT(height, 1.3f * 40);

    // Yellow, so red and blue are where they belong.
    const Bitmap pixels = page.ReadPixels();
    int opaque = 0, yellow = 0, total = 0;
    // Rows of the texture run downwards while y on screen runs upwards, so the upper corner has
    // the smaller v and the loop starts there.
    for (int y = static_cast<int>(smile[2].uv.y * page.Height()); y < smile[0].uv.y * page.Height(); ++y) {
        for (int x = static_cast<int>(smile[0].uv.x * page.Width()); x < smile[2].uv.x * page.Width(); ++x) {
            const Color32 pixel = pixels.At(x, y);
            ++total;
            opaque += pixel.a > 200;
            yellow += pixel.a > 200 && pixel.r > 200 && pixel.g > 150 && pixel.b < 100;
        }
    }
    // A round face leaves its corners transparent, and its eyes and mouth aren't yellow, so both
    // shares are set well below the whole.
    EXPECT_GT(opaque, total / 3);
    EXPECT_GT(yellow, total / 4);
}

TEST_F(TextTest, ShapingJoinsConjunctsAndFollowsTheLanguage) {
    // Three characters, the middle one a joining sign, must merge into one glyph.
    EXPECT_EQ(Shape("क्ष").glyphs.size(), 1u);
    std::set<unsigned> forms;
    for (const char* language : {"zh-Hans", "zh-Hant", "ja"}) {
        SetTextLanguage(language);
        // One character that each of these languages draws differently: three distinct ids prove
        // that the language reaches the shaper.
        forms.insert(Shape("骨").glyphs[0].id);
    }
    EXPECT_EQ(forms.size(), 3u);
}

// A face whose figures differ in width has uneven side bearings too, and its 4 stood so far from its neighbours that
// "4451" read as "4 451".
TEST_F(TextTest, FiguresStandEvenlyApart) {
    for (const char* number : {"4451", "1234567890", "Lv.141"}) {
        const ShapedText shaped = Shape(number);
        std::vector<float> gaps;
        float pen = 0, inkEnd = 0;
        for (const Glyph& glyph : shaped.glyphs) {
            hb_glyph_extents_t ink{};
            hb_font_get_glyph_extents((*glyph.face)->Shaper(), glyph.id, &ink);
            // Turns the shaper's units into pixels at the glyph's size.
            const float unit = glyph.size / Typeface::kShapingScale;
            // Where the ink begins, not where the pen stands: the eye sees gaps between ink, and a
            // side bearing can widen one without changing any advance.
            const float left = pen + glyph.offset.x + static_cast<float>(ink.x_bearing) * unit;
            const bool isFigure = std::isdigit(static_cast<unsigned char>(number[glyph.cluster])) != 0;
            // Measures only between two figures, so in Lv.141 the gap after the dot doesn't count.
            // Clusters can index the text directly because these texts are ASCII.
            if (isFigure && glyph.cluster > 0 && std::isdigit(static_cast<unsigned char>(number[glyph.cluster - 1]))) {
                gaps.push_back(left - inkEnd);
            }
            inkEnd = left + static_cast<float>(ink.width) * unit;
            pen += glyph.advance;
        }
        // The smallest and largest of an empty list are undefined, so the test has to stop here if
        // nothing was measured.
        ASSERT_FALSE(gaps.empty());
        const auto [narrowest, widest] = std::ranges::minmax(gaps);
        // Gaps may differ by less than half a pixel, and no two figures may touch.
        EXPECT_LT(widest - narrowest, 0.5f) << number;
        EXPECT_GT(narrowest, 1) << number;
    }
}

// Spacing a figure moves its ink; a mark on it shares its cluster, and has to keep its place on it and add no width.
TEST_F(TextTest, AMarkOnAFigureStaysOnIt) {
    for (const std::string figure : {"1", "4"}) {
        const std::string text = figure + "\u0301";
        const ShapedText marked = Shape(text);
        ASSERT_EQ(marked.glyphs.size(), 2u) << figure;
        const Glyph &base = marked.glyphs[0], &mark = marked.glyphs[1];
        EXPECT_FLOAT_EQ(mark.advance, 0) << figure;

        // Where the face itself puts the mark against the figure.
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf8(buffer, text.c_str(), -1, 0, -1);
        hb_buffer_guess_segment_properties(buffer);
        // Shapes the same text with HarfBuzz alone, so the result is free of the engine's own
        // spacing of figures.
        hb_shape((*base.face)->Shaper(), buffer, nullptr, 0);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        // From the figure's origin to the mark's: the figure's advance, plus the mark's offset,
        // less the figure's.
        const float unit = base.size / Typeface::kShapingScale,
                    apart = static_cast<float>(places[0].x_advance + places[1].x_offset - places[0].x_offset) * unit;
        // The positions belong to the buffer, so the distance is worked out before it goes.
        hb_buffer_destroy(buffer);
        // If spacing moves a figure by 2 and widens it by 5, the mark's offset has to fall by 3
        // for this sum to stay the same.
        EXPECT_NEAR(base.advance + mark.offset.x - base.offset.x, apart, 0.01f) << figure;
    }
}

TEST_F(TextTest, ShrinksToFitAndReportsWhatCannot) {
    const Handle<Text> label = Label("Restaurant", {150, 200});
    EXPECT_EQ(label->LineCount(), 1);
    // The preferred width is measured at the full size of 40. A word 200 wide in a box of 150
    // would be drawn at 30.
    EXPECT_NEAR(label->DrawnSize(), 40 * 150 / label->PreferredWidth(), 0.5f);
    EXPECT_FALSE(label->IsClipped());

    label->SetText("A long line of words that has to wrap");
    // Exactly as high as the wrapped text needs at this width, so nothing has to shrink.
    label->node->SetSize({200, label->PreferredHeight(200)});
    EXPECT_EQ(label->DrawnSize(), 40);
    label->node->SetSize({200, 18});
    EXPECT_TRUE(label->IsClipped());

    // In a box of zero, clipping isn't about room: it reports glyphs or sprites that can't be
    // drawn, as the last two of these labels show.
    EXPECT_FALSE(Label("Œß Ж ไทย हिंदी 한 語（：）★→ ×… ❤\uFE0F", {0, 0})->IsClipped());
    // Full-width brackets and colons are as wide as their plain forms.
    EXPECT_EQ(Label("（2）：", {0, 0})->PreferredWidth(), Label("(2):", {0, 0})->PreferredWidth());
    EXPECT_TRUE(Label("\U0010FF00", {0, 0})->IsClipped());
    EXPECT_TRUE(Label("<sprite=404>", {0, 0})->IsClipped());
    // Even at its smallest the word is wider than the box, and breaking it would make two words of it.
    EXPECT_TRUE(Label("Überspringen", {90, 200})->IsClipped());
}

// The sweep of the panels finds overlaps and overflow by this box, so it must hold every letter, wherever the text is
// aligned, wrapped, shrunk, turned right to left or mixed with pictures and tags.
TEST_F(TextTest, TheLinesBoxHoldsWhatIsDrawn) {
    struct Case {
        const char* text;
        Vec2 box;
        TextAlign align;
        // Where this is false the text must overflow its box and say so, and where it is true the
        // text must fit.
        bool shrink;
        int lines;
    };
    const Case cases[] = {
        {"Restaurant", {150, 200}, TextAlign::Center, true, 1},
        {"A long line of words that has to wrap", {200, 300}, TextAlign::TopLeft, true, 4},
        {"محمد علي حسن", {200, 200}, TextAlign::BottomRight, true, 2},
        {"ร้านอาหารของเรามีอาหารอร่อยมากมาย", {220, 400}, TextAlign::Left, true, 4},
        {"a<color=#00FF00>😀</color>b", {300, 100}, TextAlign::Top, true, 1},
        // Too big and not allowed to shrink: the word breaks, and the box shows by how much it overflows.
        {"Restaurant", {100, 30}, TextAlign::Center, false, 3},
    };
    for (const auto& [text, box, align, shrink, lines] : cases) {
        SCOPED_TRACE(text);
        const Handle<Text> label = Label(text, box);
        label->align = align;
        label->SetShrink(shrink);
        const Rect rect = label->node->LocalRect(), drawn = label->LinesRect();
        EXPECT_EQ(label->LineCount(), lines);
        EXPECT_NEAR(drawn.Height(), lines * label->DrawnSize() * Paragraph::kLineHeight, 1);
        EXPECT_EQ(shrink, rect.Contains(drawn.min) && rect.Contains(drawn.max));
        EXPECT_EQ(!shrink, label->IsClipped());

        Painter painter;
        label->Paint(painter);
        // Starts inside out, so the first vertex sets both corners.
        Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Painter::Vertex& vertex : painter.Vertices()) {
            ink = {glm::min(ink.min, Vec2(vertex.position)), glm::max(ink.max, Vec2(vertex.position))};
        }
        // Letters are drawn with a little room for their edges, and the box ends where the last letter's advance does.
        const float room = label->DrawnSize() / 4;
        EXPECT_GE(ink.min.x, drawn.min.x - room);
        EXPECT_LE(ink.max.x, drawn.max.x + room);
        EXPECT_GE(ink.min.y, drawn.min.y - room);
        EXPECT_LE(ink.max.y, drawn.max.y + room);
        // The box may not be much wider than the ink either, or one that is simply too large would
        // pass all the checks above.
        EXPECT_LT(drawn.Width() - ink.Width(), label->DrawnSize() / 2);

        // Half of the free space on each axis. For the text that overflows it is negative, and the
        // box then stands out equally on both sides.
        const Vec2 side = (rect.Size() - drawn.Size()) / 2.f;
        if (align == TextAlign::TopLeft) {
            EXPECT_EQ(drawn.min.x, rect.min.x);
            // y grows upwards, so the top edge is the maximum.
            EXPECT_EQ(drawn.max.y, rect.max.y);
        } else if (align == TextAlign::BottomRight) {
            EXPECT_EQ(drawn.max.x, rect.max.x);
            EXPECT_EQ(drawn.min.y, rect.min.y);
        } else if (align == TextAlign::Center) {
            EXPECT_NEAR(drawn.min.x - rect.min.x, side.x, 0.01f);
            EXPECT_NEAR(drawn.min.y - rect.min.y, side.y, 0.01f);
        }
    }
    // Tags take no room.
    EXPECT_FLOAT_EQ(Label("<color=red>ab</color>", {0, 0})->LinesRect().Width(),
                    Label("ab", {0, 0})->LinesRect().Width());
}

TEST_F(TextTest, TheTypewriterKeepsTagsAndOutlinesGoUnderneath) {
    const Handle<Text> label = Label("", {0, 0}, "outline='3'");
    tween::Type(label, "a<color=red>bcd</color>", 1);
    Wait(0.6f);
    // After 0.6 of 1 second two of the four letters are out (0.6 * 4 = 2.4). Tags take no time,
    // and b is already red though its closing tag hasn't been reached.
    EXPECT_THAT(Painted(label), ElementsAre(kBlack, kBlack, kWhite, kRed));
    Wait(0.5f);
    // All four letters, each with its outline.
    EXPECT_EQ(Painted(label).size(), 8u);
}

TEST_F(TextTest, AFaceIsReadOnlyWhenOneOfItsGlyphsIsNeeded) {
    // Lists the open faces in the font's own order, not in the order they were opened.
    const auto openFaces = [] {
        std::vector<std::string> names;
        for (const AssetRef<Typeface>& face : DefaultFont()->faces) {
            if (face->IsOpen()) names.push_back(face->name);
        }
        return names;
    };
    const Handle<Text> label = Label("Ramen \U0010FF00", {0, 0});
    Frames(2);
    // Making the label and running frames opens nothing; asking for its width does.
    EXPECT_THAT(openFaces(), ElementsAre());
    label->PreferredWidth();
    // No face has the label's last character, and looking for it may not open the others.
    EXPECT_THAT(openFaces(), ElementsAre("Quicksand"));
    Label("علي 🍜", {0, 0})->PreferredWidth();
    EXPECT_THAT(openFaces(), ElementsAre("Quicksand", "Arabic", "Emoji"));
}

TEST_F(TextTest, AGarbageOrCutFontIsAClearError) {
    const Bytes garbage(500, 0x5a);
    EXPECT_THAT([&] { Typeface::Encode(garbage, 0); }, FailsWith("the font is damaged"));

    const TempFolder folder;
    // The list of characters is the real one, so the damage shows only when the font data itself
    // is opened.
    const Bytes characters = Assets().Open("typefaces")->Read("Quicksand.typeface");
    const Bytes whole = Assets().Open("typefaces")->Read("Quicksand.sfnt");
    const std::map<std::string, Bytes> entries{{"Default.font", Font::Encode({"default/Garbage", "default/Cut"}, "")},
                                               {"Garbage.typeface", characters},
                                               {"Garbage.sfnt", garbage},
                                               {"Cut.typeface", characters},
                                               {"Cut.sfnt", Bytes(whole.begin(), whole.begin() + whole.size() / 2)}};
    WriteFile(folder.path / "default", WritePackage(entries, 0));
    Assets().Mount(folder.path, 0);
    // Both faces of this font are unusable, so no letter can be drawn, and the label reports that
    // instead of crashing.
    EXPECT_TRUE(Label("Ramen", {0, 0})->IsClipped());
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("default/Garbage"), HasSubstr("default/Cut")));
}

// As installing over the running game does: the face's bytes change after it was opened and checked.
TEST_F(TextTest, AFaceRewrittenBeneathTheGameDrawsNothingFromItThatCouldCrashAndSaysSo) {
    const TempFolder folder;
    const std::filesystem::path shipped = framework::AB_ResFilePath::GetAssetBundleDirPath();
    // A copy, because the test overwrites the package and the shipped one has to stay whole.
    std::filesystem::copy_file(shipped / "typefaces", folder.path / "typefaces");
    WriteFile(
        folder.path / "default",
        WritePackage({{"Default.font", Font::Encode({"typefaces/CJK", "typefaces/Sans"}, "")}}, build::kScrambleKey));
    Assets().Mount(folder.path, build::kScrambleKey);
    const Handle<Text> label = Label("拉面 Ramen", {0, 0});
    // Two Chinese and five Latin letters, since the space draws nothing. Painting here opens both
    // faces while their bytes are still good.
    EXPECT_EQ(Painted(label).size(), 7u);

    const Bytes whole = ReadFile(folder.path / "typefaces"), other = ReadFile(shipped / "harbour");
    // The first half stays as it was, so data at the start still looks right while what lies
    // behind it is foreign.
    Bytes longer(whole.begin(), whole.begin() + std::ssize(whole) / 2);
    longer.insert(longer.end(), other.begin(), other.end());
    longer.insert(longer.end(), other.begin(), other.end());
    // This style runs the test again from its start in a new process, so each change meets freshly
    // opened faces and a crash ends only the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& [change, bytes] : {std::pair{"another package copied over it", other},
                                        std::pair{"longer, with its first half as it was", longer}}) {
        SCOPED_TRACE(change);
        // The child has to draw everything, notice the change and exit with 0. A crash ends it by
        // a signal and fails the check.
        EXPECT_EXIT(
            {
                // In place, as copying over a file does.
                std::ofstream(folder.path / "typefaces", std::ios::binary | std::ios::trunc)
                    .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
                for (const char* text : {"拉面 Ramen", "新的菜品！Quick brown fox", "日本語のテキスト 0123456789"}) {
                    // New letters and sizes make it likely that glyphs are read from the changed
                    // bytes and not just reused from the first painting.
                    for (const float size : {12.f, 40.f, 90.f}) {
                        label->SetText(text);
                        label->SetFontSize(size);
                        Painted(label);
                    }
                }
                std::exit(MappedEntry::ChangedBeneath() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST_F(TextTest, AFieldEditsByCharactersWithinItsLimit) {
    Show(R"(<node name="field" size="400 80"><InputField characterLimit="4" placeholder="@hint"/>
              <node name="label" anchor="stretch"><Text align="left"/></node>
              <node name="hint"><Text text="Name"/></node></node>)");
    const Handle<InputField> field = The<InputField>("field");
    // One list for all three callbacks, so their order is checked along with their texts.
    std::vector<std::string> events;
    field->onValueChanged.Add(field, [&](const std::string& text) { events.push_back(text); });
    field->onSubmit.Add(field, [&](const std::string&) { events.push_back("submit"); });
    field->onEndEdit.Add(field, [&](const std::string&) { events.push_back("end"); });
    const auto type = [](std::string text, std::initializer_list<Key> keys = {}) {
        Input::PostText(std::move(text));
        for (const Key key : keys) {
            Input::PostKeyDown(key);
            Input::PostKeyUp(key);
        }
        // Text typed after a key waits for a later frame, so several frames pass before the next
        // step.
        Frames(8);
    };

    // The field isn't being edited yet, so this may not raise an event.
    type("unheard");
    Tap("field");
    // The line break is dropped, leaving 拉麺é. Left then puts the caret before é, and Backspace
    // removes 麺.
    type("拉\n麺é", {Key::Left, Key::Backspace});
    EXPECT_FALSE(At("hint")->IsActive());
    // Inserted at the caret between 拉 and é. The limit of 4 leaves room for x and y, and z is
    // dropped. Enter submits first and then ends the editing.
    type("xyz", {Key::Enter});
    EXPECT_THAT(events, ElementsAre("拉麺é", "拉é", "拉xyé", "submit", "end"));

    events.clear();
    Tap("field");
    // Pressing at the field's left edge puts the caret before the first character, so Delete
    // removes 拉.
    Press({ScreenRectOf(At("field")).min.x + 1, CenterOf("field").y});
    Lift();
    type("", {Key::Delete});
    // A press outside the field ends the editing without a submit.
    Press({1, 1});
    field->SetCharacterLimit(2);
    field->SetText("xy");
    // The lower limit and the new text together raise a single change, even though editing is
    // over.
    EXPECT_THAT(events, ElementsAre("xyé", "end", "xy"));
    EXPECT_FALSE(Input::IsTextEntry());
}

}  // namespace
}  // namespace engine
