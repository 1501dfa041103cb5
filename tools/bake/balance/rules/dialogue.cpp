// What customers remark, and the steps of the guides.
#include "bake/balance/rules.h"

namespace bake {
namespace {

// The first two values are matched with EvaEventType and param in NewEvaluate, and the third is
// the number of arguments that the row's text must take. So {3, 3, 2} is event 3, number 3, with
// two names, while {4, 3} leaves the third at 0.
struct Situation {
    int event, number;
    /// The names that the remark is given.
    int arguments = 0;
};

// These two have names because CheckRemarks also compares them with each other. They stand in
// kSituations as well, so they get the checks of any other situation.
constexpr Situation kOpener{7, 8}, kAnswer{7, 7};
constexpr Situation kSituations[] = {{1, 1}, {1, 2}, {2, 2}, {3, 3, 2}, {3, 4, 2}, {4, 1, 1}, {4, 2, 1}, {4, 3},
                                     {4, 4}, {4, 5}, {4, 6}, {5, 1},    {5, 2},    {5, 3},    {6, 1},    {7, 1},
                                     {7, 4}, {7, 5}, {7, 6}, kAnswer,   kOpener,   {8, 1, 2}};
constexpr int kDiningAreas = 4, kExpressions = 6;

constexpr int kControlTarget = 0, kWorldTarget = 1, kNoTarget = -1;
constexpr int kHostFaces = 3;
/// By guide, as far as the steps that the tutorial's code acts on.
constexpr int kFewestSteps[] = {1, 4, 6, 1, 5, 1, 1, 1, 1, 1, 4};

struct GuideStep {
    int guide, step;
    bool operator==(const GuideStep&) const = default;
};

constexpr GuideStep kCoupleArrives{2, 1};
// Only these steps may leave LightAnchor at "-1" while their target is a control or something in
// the world.
constexpr GuideStep kStepsWhoseTargetCodeNames[] = {{4, 4}, {9, 0}, {10, 1}};

RowList RowsFor(Rules& rules, Situation situation) {
    return rules.Table("NewEvaluate").Where("EvaEventType", situation.event).Where("param", situation.number);
}

void CheckExpressions(Rules& rules) {
    const RowList& areas = rules.Table("CusDiningExpression");
    rules.RequireValues(areas, "ID", OneTo(kDiningAreas));
    for (const RowView& area : areas) {
        // The two lists are read side by side, one chance for each expression id, so their lengths
        // must agree.
        rules.Require(area.Count("ShowRatio") == area.Count("ExpressId"), area, "each expression needs a chance");
        for (const int id : area.Ints("ExpressId")) {
            rules.Require(id >= 1 && id <= kExpressions, area, "there is no such expression");
        }
    }
}

void CheckStep(Rules& rules, const RowView& row, GuideStep step) {
    const int target = row.Int("AnchorType");
    // Comparing two conditions tests both directions: guide 2, step 1 must have -1 here, and no
    // other step may have it.
    rules.Require((target == kNoTarget) == (step == kCoupleArrives), row,
                  "step 1 of guide 2 has no target, and nothing would end any other step without one");
    rules.Require(row.Int("expressionIndex") < kHostFaces, row, "the host has no such face");
    if (target == kControlTarget) {
        rules.Require(row.Int("ShowStep") == 0 || row.Int("ShowStep") == 1, row, "no button would end this step");
    }
    if (target == kControlTarget || target == kWorldTarget) {
        rules.Require(row.Text("LightAnchor") != "-1" || std::ranges::count(kStepsWhoseTargetCodeNames, step) > 0, row,
                      "LightAnchor must name the target");
    }
    rules.RequireText(row, "DialogueTxt");
}

}  // namespace

void CheckRemarks(Rules& rules) {
    rules.RequireUnique(rules.Table("NewEvaluate"), "ID");
    for (const Situation& situation : kSituations) {
        const RowList rows = RowsFor(rules, situation);
        // The first row is read only once the count is known to be 1, so a missing situation never
        // indexes an empty list.
        if (rules.Require(rows.Count() == 1, rows, "each situation has one row")) {
            rules.RequireText(rows.rows[0], "Eva", situation.arguments);
        }
    }
    // With one row on each side this makes a single comparison. If either row is missing the loops
    // do nothing, as the count check above has already dealt with that.
    for (const RowView& opener : RowsFor(rules, kOpener)) {
        for (const RowView& answer : RowsFor(rules, kAnswer)) {
            rules.Require(opener.TextCount("Eva") == answer.TextCount("Eva"), answer, "each opener needs its answer");
        }
    }
    CheckExpressions(rules);
}

void CheckGuides(Rules& rules) {
    // Guide ids start at 0 and are the indexes of kFewestSteps, so a new guide needs an entry at
    // the end to be looked at here.
    for (int guide = 0; guide < std::ssize(kFewestSteps); ++guide) {
        const RowList steps = rules.Table("GuideStep").Where("ID", guide);
        rules.Require(steps.Count() >= kFewestSteps[guide], steps,
                      fmt::format("guide {} needs at least {} steps", guide, kFewestSteps[guide]));
        // A step's number is its place among the guide's rows, not a column, so the order of the
        // rows matters: the second row of guide 2 is {2, 1}. Steps beyond the minimum are checked
        // too, and a guide that is too short is not read past its end.
        for (int step = 0; step < steps.Count(); ++step) CheckStep(rules, steps.rows[step], {guide, step});
    }
}

}  // namespace bake
