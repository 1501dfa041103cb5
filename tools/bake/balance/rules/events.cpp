// Chapters, items, guests, activities and gifts, which the code mostly finds by position; and the leaderboard.
#include "bake/balance/rules.h"
#include "config/fixed_constants.h"

namespace bake {
namespace {

// A table whose key column must run from 1 to count. The column is stored with each table because
// its spelling differs: "ID", "Id", "id" or "rewardID".
struct Numbered {
    const char *family, *key;
    int count;
};

constexpr Numbered kNumberedTables[] = {
    {"Map", "ID", 2},        {"CustomerSpecial", "ID", 5}, {"ActivityEvent", "ID", 2}, {"Carnival", "ID", 1},
    {"Publicity", "ID", 4},  {"Lottery", "rewardID", 6},   {"OffLineMan", "Id", 1},    {"GiftBag", "Id", 2},
    {"DiamonData", "Id", 6}, {"LanguageName", "id", 13}};

constexpr int kRivals = 100;
constexpr const char* kNameColumns[] = {"CN", "CHT", "EN", "Thai", "ID", "RE", "JA", "KO", "ES", "PT", "DE", "HI"};
constexpr int kLongestName = 10;

int LetterCount(std::string_view utf8) {
    // In UTF-8 the second and later bytes of a character have the top bits 10, so leaving those
    // out counts characters rather than bytes: "é" is two bytes and counts as 1. The mask also
    // gives the right result where char is signed.
    return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

// Returns the most rivals there can be, which CheckRanking passes on as the number that every list
// of names must exceed. With 4 bands that is 104.
int CheckRivals(Rules& rules) {
    const RowList& bands = rules.Table("RankingListInitData");
    rules.RequireRanges(bands, "roseCount");
    rules.RequirePositive(bands, "weight");
    rules.Require(bands.Count() > 0, bands, "there would be no rivals");
    // Each band's share is rounded up.
    return kRivals + bands.Count();
}

// Repeated names are allowed, but the set keeps them once, so only different names count towards
// the total. For 104 rivals a column needs at least 105 of them.
void CheckNames(Rules& rules, const RowList& rows, const char* column, int rivals) {
    std::set<std::string> names;
    for (const RowView& row : rows) {
        const std::string name = row.Text(column);
        rules.Require(!name.empty() && LetterCount(name) <= kLongestName, row,
                      fmt::format("{}: \"{}\" must have 1 to {} letters", column, name, kLongestName));
        names.insert(name);
    }
    rules.Require(std::ssize(names) > rivals, rows, fmt::format("{} needs more names than there are rivals", column));
}

}  // namespace

void CheckEvents(Rules& rules) {
    for (const Numbered& table : kNumberedTables)
        rules.RequireValues(rules.Table(table.family), table.key, OneTo(table.count));
    // Both columns are held to the same list, which skips 5 to 9, so an item's two numbers can't
    // drift apart.
    for (const char* column : {"ID", "UserType"})
        rules.RequireValues(rules.Table("Item"), column, {1, 2, 3, 4, 10, 11, 12});

    for (const RowView& chapter : rules.Table("Map")) {
        // The right side is 0 or 1, so isUnlock must be exactly 1 for chapter 1 and exactly 0 for
        // the others.
        rules.Require(chapter.Int("isUnlock") == (chapter.Int("ID") == 1), chapter,
                      "only the first chapter starts open");
        // The limit is the top rating times the number of chapters before this one. Chapter 1 has
        // none before it, so its NeedStar can't be above 0, and chapter 2 may ask for one full
        // rating at most.
        rules.Require(chapter.Number("NeedStar") <= config::APPConst::MaxStarNum * (chapter.Int("ID") - 1), chapter,
                      "the earlier chapters can't earn that rating");
    }
    for (const RowView& guest : rules.Table("CustomerSpecial")) {
        rules.Require(guest.Int("RoleIndex") == guest.Int("ID") - 1, guest, "RoleIndex is ID - 1");
        rules.Require(guest.Count("customerSpecialTime") == 2, guest, "customerSpecialTime is two intervals");
        for (const char* column : {"Name", "LockIntro", "Intro", "Content", "GameSuc", "GameFail", "titleText"}) {
            rules.RequireText(guest, column);
        }
    }
    rules.RequirePositive(rules.Table("ActivityEvent"), "Duration");
    rules.RequirePositive(rules.Table("Lottery"), "rewardPropor");
    rules.RequirePositive(rules.Table("Publicity"), "Time");
    for (const char* column : {"GreatRange", "NormalMul"}) rules.RequireRanges(rules.Table("Carnival"), column);

    rules.RequireRanges(rules.Table("OffLineMan"), "Time");
    for (const RowView& row : rules.Table("OffLineMan")) {
        // The 2 goes with the two chapters listed for Map in kNumberedTables, so a third chapter
        // would have to change both.
        rules.Require(row.Count("IncomePro") == 2 && row.Count("IncomePro2") == 2, row, "each chapter has two rates");
    }
}

void CheckRanking(Rules& rules) {
    const int rivals = CheckRivals(rules);
    // Each language has to satisfy the limit by itself, since a long list in one column does
    // nothing for a short one in another.
    for (const char* column : kNameColumns) CheckNames(rules, rules.Table("DefaultName"), column, rivals);
    CheckNames(rules, rules.Table("GlobalName"), "Name", rivals);

    const RowList& gains = rules.Table("RankRule");
    rules.Require(gains.Count() > 0, gains, "at least one row is needed");
    rules.RequireNeverFalls(gains, "roseCount");
    rules.RequireRanges(gains, "addCount");

    const RowList& awards = rules.Table("RankAward");
    const std::vector<int> bounds = awards.Column("rankRange");
    rules.RequireNeverFalls(awards, "rankRange");
    // The size is tested first because an empty list has no back(), and size() - 2 would wrap
    // round to a huge index. Bounds of 1, 3, 10, 10 pass, while 1, 3, 10 fail.
    rules.Require(bounds.size() >= 2 && bounds.back() == bounds[bounds.size() - 2], awards,
                  "the last row must repeat the bound before it, or some ranks win nothing");
    for (const RowView& award : awards)
        rules.Require(award.Count("incomeBuff") == 2, award, "incomeBuff is a rate and hours");
}

}  // namespace bake
