/*
 * Counts the points in a finished scene's lists against fixed sizes and the chapter's tables, and
 * returns a line for each shortfall. MissingPoints hands the lists of the scene's components to
 * the Count methods of one PointCounter. These work out the counts and pass them to Need, NeedEach
 * or NeedBelow, which add to a shared list of complaints. Before a list is indexed its length is
 * tested, and the checks that would index it are skipped if it is short. BakePlan surveys the
 * walks only if the result is empty.
 */
#include "bake/plans/scene_checks.h"

#include "activities/guests/customer_spe_mgr.h"
#include "bake/balance/rules.h"
#include "bake/plans/walks.h"
#include "customers/customer_mgr.h"
#include "staff/staff_controller.h"
#include "staff/staff_path_line_mgr.h"

namespace bake {

using namespace customers;

namespace {

constexpr int kLevels = 4, kStallType = 1, kRestSeats = 8, kCookLines = 6, kPorterRole = 5;
// IDs of rows in BuildCommboInital, whose numbers of positions are counted by Positions.
constexpr int kTrayLineId = 22006, kCubicleId = 22015;
/// A capacity row's kinds of place.
constexpr int kCounterPlace = 1, kQueuePlace = 2;

// `line` indexes the customers' dining lists and `cleanerLine` the cleaners' work lines, which are
// in another order. `furnitureId` is the row whose positions are counted, and each position holds
// `seatsEach` guests.
struct DiningRoom {
    int line, furnitureId, seatsEach, cleanerLine;
};
constexpr DiningRoom kDiningRooms[] = {
    {kUpstairsLine, 22003, 2, 3}, {kTerraceLine, 22004, 2, 1}, {kBarLine, 32010, 1, 2}, {kHallLine, 22001, 2, 0}};

class PointCounter {
public:
    PointCounter(const TableSources& sources, int chapter) : tables(sources, chapter), chapter(chapter) {}

    void CountFront(const CustomerRoutes& routes) {
        Need("bornPos", routes.bornPos, 1);
        // The one upper limit here: a seventh point is a complaint, where other lists may be
        // longer than needed.
        if (routes.bornPos.size() > 6) missing.push_back("bornPos has more points than the way in can start from");
        Need("nCEnter", routes.nCEnter, 8);
        const int trays = Positions(kTrayLineId);
        // The first line's last three pairs are kept for marked couples, and two pairs stand in it at the start.
        NeedEach("comQueuePq", routes.comQueuePq, {10, 0, 8, 1, 1, 1, 1, 1, 3, trays, trays});
        // A count of 0 means that the line must exist but may be empty. The second line needs 2 *
        // 8 = 16 points.
        NeedEach("restAreaPq", routes.restAreaPq, {0, 2 * kRestSeats, 1, 5, kRestSeats, kRestSeats, kRestSeats});
        // Round brackets matter: this is one entry of 6 for each tray. With braces it would be a
        // list of just two counts.
        NeedEach("nCTakeMeal", routes.nCTakeMeal, std::vector(trays, 6));
        Need("takeMealDirTf", routes.takeMealDirTf, trays);
        Need("nCTrayMakeMeal", routes.nCTrayMakeMeal, trays);
        NeedEach("leaveTf", routes.leaveTf, {1, 0, 0, 1, 6, 1, 3});
        Need("bfs", routes.bfs, 1);
    }

    void CountStalls(const CustomerRoutes& routes) {
        Need("stallDirTf", routes.stallDirTf, Stalls().Count());
        // The levels are indexed below, so both lists must be long enough. If the first is short,
        // the second isn't tested, and its complaint appears only once the first is mended.
        if (!Need("nCStallTf", routes.nCStallTf, kLevels) ||
            !Need("nCStallGetFoodPos", routes.nCStallGetFoodPos, kLevels))
            return;
        for (int level = 0; level < kLevels; ++level) {
            // Places gives one count for each stall slot, so a line is needed for each slot at
            // every level, even where a stall begins with fewer places.
            NeedEach(fmt::format("nCStallTf[{}]", level), routes.nCStallTf[level].sqs, Places(kQueuePlace));
            NeedEach(fmt::format("nCStallGetFoodPos[{}]", level), routes.nCStallGetFoodPos[level].sqs,
                     Places(kCounterPlace));
        }
    }

    void CountDining(const CustomerRoutes& routes) {
        // Indexed by line, so kHallLine has to be the highest line in kDiningRooms. A line that
        // has no room there keeps a count of 0.
        std::vector<int> seats(kHallLine + 1), pairs(kHallLine + 1);
        for (const DiningRoom& room : kDiningRooms) {
            const int positions = Positions(room.furnitureId);
            seats[room.line] = positions * room.seatsEach;
            // Two seats share a direction, and an odd one out still needs its own: 5 seats need 3.
            pairs[room.line] = (seats[room.line] + 1) / 2;
            // The list is indexed by line, so it must reach one past this room's. If it doesn't,
            // the other rooms are still checked.
            if (!Need("nCDiningPath", routes.nCDiningPath, room.line + 1)) continue;
            NeedEach(fmt::format("nCDiningPath[{}]", room.line), routes.nCDiningPath[room.line].sqs,
                     std::vector(positions, 1));
        }
        NeedEach("diningSeats", routes.diningSeats, seats);
        NeedEach("nCLastSeatPos", routes.nCLastSeatPos, seats);
        NeedEach("diningSeatLoves", routes.diningSeatLoves, seats);
        NeedEach("diningDir", routes.diningDir, pairs);
        NeedEach("linkDiningPos", routes.linkDiningPos, {1, 1, 1, 1, 2, 1, 1, 1});
        Need("enterQuequePoints", routes.enterQuequePoints, 2);
        Need("dcQuqueTf", routes.dcQuqueTf, 2);
        if (!Need("mNavigate", routes.mNavigate, 3)) return;
        // The first three graphs are required, but any further ones must have a node as well.
        for (const MNavigate& graph : routes.mNavigate) Need("a graph of mNavigate", graph.bfs, 1);
    }

    void CountToilets(const CustomerRoutes& routes) {
        const int cubicles = Positions(kCubicleId);
        Need("wCCommonQueue", routes.wCCommonQueue, 2);
        Need("wCIngTf", routes.wCIngTf, cubicles);
        NeedEach("wCMulQueuePQ", routes.wCMulQueuePQ, std::vector(cubicles, 1));
        // Of these three lines, the middle one needs a point for each cubicle.
        NeedEach("wCLinePQ", routes.wCLinePQ, {0, cubicles, 1});
        NeedEach("wCxscQP", routes.wCxscQP, std::vector(kLevels, 2));
    }

    void CountStaff(const staff::StaffPoints& points) {
        NeedBelow("cookPath", points.cookPath->Children(), kCookLines, 2);
        // One way in for each porter in the Staff table, with at least one point on each.
        NeedBelow("stockEnterPath", points.stockEnterPath,
                  tables.Table("Staff").Where("SkillType", kPorterRole).Count(), 1);
        NeedBelow("stockPickUpPoint", points.stockPickUpPoint, 1, 1);
        // Pick-up points and connect points go in pairs, so the second list must be at least as
        // long as the first.
        Need("connectPoints", points.connectPoints->Children(), static_cast<int>(points.stockPickUpPoint.size()));
        // Chapters count from 1 and children from 0. Chapter 3 reads child 2, so three children
        // are needed before it can be looked up.
        if (Need("stockPutOnPoint", points.stockPutOnPoint->Children(), chapter)) {
            NeedBelow("this chapter's stockPutOnPoint", points.stockPutOnPoint->Child(chapter - 1)->Children(), kLevels,
                      Stalls().Count());
        }
        if (Need("barBirth", points.barBirth->Children(), chapter)) {
            Need("this chapter's barBirth", points.barBirth->Child(chapter - 1)->Children(), kLevels);
        }
    }

    void CountPathLines(const staff::StaffPathLineMgr& lines) {
        Need("the cooks' graph", lines.GetNavPathLine(kCookRole, 0), 1);
        // Found by staffId and not by place in the list. Without a line for the cleaners there is
        // nothing more to count, so the check ends with that one complaint.
        const auto cleaners = std::ranges::find(lines.pathLines, kCleanerRole, &staff::PathLine::staffId);
        if (cleaners == lines.pathLines.end()) return missing.push_back("the cleaners have no path line");
        NeedBelow("the cleaners' enter paths", cleaners->borthPoints, std::size(kCleanerLines), 1);
        NeedBelow("the cleaners' graphs", cleaners->navPaths, std::size(kDiningRooms), 1);
        if (!Need("the cleaners' work lines", cleaners->workPoints, std::size(kDiningRooms))) return;
        for (const DiningRoom& room : kDiningRooms) {
            Need(fmt::format("the cleaners' work line {}", room.cleanerLine),
                 cleaners->workPoints[room.cleanerLine]->Children(), Positions(room.furnitureId));
        }
    }

    void CountGuests(const activities::CustomerSpeMgr& guests) {
        if (!Need("the guests' pathLines", guests.pathLines.paths, chapter) ||
            !Need("the guests' leaveTf", guests.leaveTf.paths, chapter))
            return;
        // Both lists hold chapters, then roles, then routes. The chapter is indexed only after
        // both have been found long enough.
        const auto &in = guests.pathLines.paths[chapter - 1].paths, &out = guests.leaveTf.paths[chapter - 1].paths;
        const int roles = tables.Table("CustomerSpecial").Count();
        if (!Need("the guests' routes in", in, roles) || !Need("the guests' routes out", out, roles)) return;
        for (int role = 0; role < roles; ++role) {
            NeedBelow(fmt::format("guest {}'s routes in", role), in[role].paths, 1, 1);
            // A guest needs at least as many routes out as there are routes in, so the count comes
            // from the plan itself and not from a table.
            NeedBelow(fmt::format("guest {}'s routes out", role), out[role].paths,
                      static_cast<int>(in[role].paths.size()), 1);
        }
    }

    std::vector<std::string> missing;

private:
    // Adds a complaint if the list is short, and returns whether it is long enough, so that a
    // caller can stop before indexing it.
    template <class List>
    bool Need(std::string_view name, const List& list, int count) {
        if (std::ssize(list) < count)
            missing.push_back(fmt::format("{} has {} of the {} that it needs", name, list.size(), count));
        return std::ssize(list) >= count;
    }

    // Checks one line for each count. It stops at a short list, as lines[i] would run past the
    // end. Lines beyond the counts are not looked at.
    void NeedEach(std::string_view name, const std::vector<PosQueue>& lines, const std::vector<int>& counts) {
        if (!Need(name, lines, static_cast<int>(counts.size()))) return;
        for (std::size_t i = 0; i < counts.size(); ++i) Need(fmt::format("{}[{}]", name, i), lines[i].tfs, counts[i]);
    }

    // Unlike NeedEach, this goes on after a shortfall, since it visits the holders that are there.
    // If 4 of 6 are found, there is one complaint about the number, and each of the 4 is still
    // checked for children. Holders beyond the count are checked too.
    void NeedBelow(std::string_view name, const Points& holders, int count, int childrenEach) {
        Need(name, holders, count);
        for (std::size_t i = 0; i < holders.size(); ++i)
            Need(fmt::format("{}[{}]", name, i), holders[i]->Children(), childrenEach);
    }

    RowList Stalls() { return tables.Table("BuildInital").Where("Type", kStallType); }

    // The number of positions is the length of the row's InitLevel list. An ID with no row gives
    // 0, so the lists sized by it then need nothing.
    int Positions(int id) {
        const RowView* row = tables.Table("BuildCommboInital").Find("ID", id);
        return row ? static_cast<int>(row->Ints("InitLevel").size()) : 0;
    }

    /// By slot, the most places of that kind that upgrades can give a stall; at least one.
    std::vector<int> Places(int kind) {
        std::vector<int> places(Stalls().Count(), 1);
        for (const RowView& stall : Stalls()) {
            const int given = tables.Table("StallCapacity").Where("id", stall.Int("ID")).Where("type", kind).Count();
            // BuildPos counts from 1: a stall at position 3 with 4 rows of this kind puts 4 in
            // places[2]. at() throws if a position is beyond the number of stalls.
            places.at(stall.Int("BuildPos") - 1) = std::max(given, 1);
        }
        return places;
    }

    Rules tables;
    int chapter;
};

}  // namespace

// The scene must already hold each of these components, as they are dereferenced without a test.
// Run it after FinishScene, which fills the lists.
std::vector<std::string> MissingPoints(Handle<Node> scene, const TableSources& tables, int chapter) {
    PointCounter counter(tables, chapter);
    const CustomerRoutes& routes = *scene->GetInChildren<CustomerMgr>();
    counter.CountFront(routes);
    counter.CountStalls(routes);
    counter.CountDining(routes);
    counter.CountToilets(routes);
    counter.CountStaff(*scene->GetInChildren<staff::StaffController>());
    counter.CountPathLines(*scene->GetInChildren<staff::StaffPathLineMgr>());
    counter.CountGuests(*scene->GetInChildren<activities::CustomerSpeMgr>());
    return std::move(counter.missing);
}

}  // namespace bake
