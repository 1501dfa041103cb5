/*
 * Checks how English texts and their translations become the numbered sheets that the game reads.
 * Bake sends both through the parser, adds one text that comes from a table row and returns the
 * translated sheets. The tests then compare whole sheets, or the error with its file and line. The
 * last test covers the places of row texts alone.
 */
#include <gmock/gmock.h>

#include "bake/balance/table_baker.h"
#include "bake/texts/text_sources.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A raw string, so the \n in title reaches the parser as two characters and is turned into a line
// break there. Only the first equals sign splits a line, and quotes keep the spaces round x.
constexpr const char* kEnglish = R"(# A comment = not a text
short [2,1] = Not enough {0}
title = Gift = joy\nToday
pad = " x "
)";

Sheets Bake(std::string_view english, std::string_view translation) {
    TextSources texts;
    for (const TextLine& line : ParseTexts(english, "en.txt")) texts.AddEnglish(line);
    texts.AddRowTexts(kTableTextSheet, {{1, "Hot Dog"}});
    // What translators are given must read back as it was.
    EXPECT_EQ(texts.Translated(ParseTexts(texts.Listing(), "all.txt")), texts.Translated({}));
    return texts.Translated(ParseTexts(translation, "fr.txt"));
}

TEST(Texts, TakeTheirPlacesAndFallBackOnEnglish) {
    const Sheets sheets = Bake(kEnglish, "short = Pas assez de {0}\n\"Hot Dog\" = Saucisse");
    EXPECT_THAT(sheets[0], ElementsAre());
    // Sheets count from 1 and places from 0. The text at [2,1] is thus the second of sheets[1],
    // and the unused place before it is filled with its own name.
    EXPECT_THAT(sheets[1], ElementsAre("[2,0]", "Pas assez de {0}"));
    EXPECT_THAT(sheets[kKeyedTextSheet - 1], ElementsAre("Gift = joy\nToday", " x "));
    EXPECT_THAT(sheets[kTableTextSheet - 1], ElementsAre("", "Saucisse"));
}

TEST(Texts, MistakesNameTheirLine) {
    const struct {
        const char *english, *translation, *message;
    } cases[] = {
        {"a = 1\n\na = 2", "", "en.txt:3: a is already written at en.txt:1"},
        {"a [1,2] = 1\nb [1, 2] = 2", "", "en.txt:2: [1,2] is already a"},
        {"a [0,2] = 1", "", "en.txt:1: \"[0,2]\" should be a place"},
        {"just words", "", "en.txt:1: expected key = words"},
        {kEnglish, "shrot = x", "fr.txt:1: there is no English text shrot"},
        {kEnglish, "short = Pas assez de {1}", "fr.txt:1: the placeholders differ"},
        {kEnglish, "pad = a\npad = b", "fr.txt:2: pad is translated twice"},
    };
    for (const auto& test : cases) {
        EXPECT_THAT([&] { Bake(test.english, test.translation); }, ThrowsMessage<Error>(HasSubstr(test.message)));
    }
}

TEST(Texts, OfRowsKeepTheirPlacesWhenOthersAreAdded) {
    TableTexts before, after;
    after.IndexOf("Chilli Dog");
    // A place must come from the words, not from the order in which they were added, or a new row
    // would shift the texts of others.
    EXPECT_EQ(before.IndexOf("Classic Dog"), after.IndexOf("Classic Dog"));

    for (int i = 0; i < 2000; ++i) after.IndexOf(std::to_string(i));
    // The 2,000 numbers and the two dogs must all get places of their own.
    EXPECT_EQ(after.Sheet().size(), 2002u);
}

}  // namespace
}  // namespace bake
