/*
 * Checks how markup is expanded. Most tests pass a fragment to Expanded, which defines a small
 * library of constants, styles and pieces, expands the fragment inside a root element and prints
 * the result as one compact string to compare. The mistake test sends broken fragments down the
 * same path and looks at the error instead. The last test calls Expand directly, because it needs
 * the source line that each element remembers, which printing would lose.
 */
#include "support/engine_test.h"

namespace bake {
namespace {

using engine::FailsWith;

/// The expanded children of the root, without white space between them.
std::string Expanded(const std::string& body) {
    Markup markup;
    markup.Define(Markup::Parse(R"(
        <library>
          <constant name="gold" value="#ffc000"/>
          <style name="big" size="9" color="$gold"/>
          <style name="huge" style="big" size="20"/>
          <piece tag="card" width="?" half="${width / 2}"><n w="$half"><slot name="top"/><rule/><slot/></n></piece>
          <piece tag="loop"><loop/></piece>
        </library>)",
                                "kit.xml"));
    std::string text;
    for (const Element& child : markup.Expand(Markup::Parse("<r>\n" + body + "</r>", "a.xml")).children) {
        text += Markup::Print(child);
    }
    std::erase(text, '\n');
    // Spaces go two at a time, so indentation vanishes while the single space between attributes
    // stays.
    for (std::size_t at; (at = text.find("  ")) != text.npos;) text.erase(at, 2);
    std::ranges::replace(text, '"', '\'');
    return text;
}

TEST(Markup, Expands) {
    // In the third case darken halves ffc000 to 806000, and item 4 of three wraps round to item 1,
    // q. In the second, the division by zero sits in the branch not taken.
    const std::pair<const char*, const char*> cases[] = {
        {"<a v='${1 + 2 * -3} ${7 % 4}$$ ${0.1 * 30}'/>", "<a v='-5 3$ 3'/>"},
        {"<a v=\"${2 lt 3 and not 0 ? 'x' + 1 : 1 / 0}\"/>", "<a v='x1'/>"},
        {"<a v=\"${darken(gold, 0.5)} ${item('p q r', 4)}\"/>", "<a v='#806000 q'/>"},
        {"<a style='huge' color='red'/>", "<a color='red' size='20'/>"},
        {"<repeat each='p q' as='x' index='k'><a v='$x$k' if='k'/></repeat>", "<a v='q1'/>"},
        {"<let p='2' q='${p * p}'><repeat count='$p' from='$q'><a v='$i'/></repeat></let>", "<a v='4'/><a v='5'/>"},
        {"<card width='8' name='c'><b/><t slot='top'/></card>", "<n w='4' name='c'><t/><rule/><b/></n>"},
        {"<piece tag='dot'><d/></piece><use piece='dot'><e/></use>", "<d><e/></d>"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(Expanded(source), expected);
}

TEST(Markup, NamesTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"<a v='$silver'/>", "nothing is called silver"},
        {"<a v='${1 +}'/>", "a value is missing"},
        {"<a style='tiny'/>", "no style tiny"},
        {"<card/>", "needs width"},
        {"<card width='wide'/>", "not a number"},
        {"<card width='1'><t slot='side'/></card>", "no such slot"},
        {"<loop/>", "contain itself"},
        {"<a></b>", "mismatch"},
    };
    for (const auto& [source, cause] : cases) {
        const auto expand = [body = source] { Expanded(body); };
        EXPECT_THAT(expand, FailsWith(cause));
        EXPECT_THAT(expand, FailsWith("a.xml:2"));
    }
}

TEST(Markup, APieceOfTheSameFileBlamesItsUseForWhatTheUseAdds) {
    const Element root = Markup().Expand(
        Markup::Parse("<r>\n<piece tag='dot'><d><e/></d></piece>\n<dot x='1'/>\n<dot/>\n</r>", "a.xml"));
    EXPECT_EQ(root.children.at(0).where, "a.xml:3");
    EXPECT_EQ(root.children.at(0).children.at(0).where, "a.xml:2");
    EXPECT_EQ(root.children.at(1).where, "a.xml:2");
}

}  // namespace
}  // namespace bake
