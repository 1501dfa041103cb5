/*
 * Lists for a survey the walks that customers can take between their route points, from arrival
 * through trays, stalls, drinks, dining, bar and toilets to the exit. A call on a named walk moves
 * that walk on, while Survey::Walk(walk) makes a copy that branches off and leaves the original
 * where it stands. Straight steps go to given points, and Over plans a stretch on a graph, from
 * its fourth argument when one is given. The stages share the survey and the set of pairs already
 * walked, which lets them skip repeats.
 */
#include "bake/plans/walks.h"
#include "config/fixed_constants.h"

namespace bake {

using namespace customers;
using enum Survey::Lanes;

namespace {

class CustomerWalks : private CustomerRoutes {
public:
    CustomerWalks(Survey& survey, const CustomerRoutes& routes) : CustomerRoutes(routes), survey(survey) {}

    void WalkAll() {
        Arrive();
        Rest();
        TakeTrays();
        Shop();
        BuyDrinks();
        for (const int line : {kUpstairsLine, kTerraceLine, kHallLine}) Dine(line);
        VisitBar();
        UseToilets();
        // Graph walks to the exit stop at the first point of leaveTf[0], so the rest of the way
        // out is surveyed once, here. UnseenExits joins the same two lines, 0 and 3.
        survey.From(Exit(), "the way out").Along(leaveTf[0].tfs).Along(leaveTf[3].tfs);
    }

private:
    const Points& Common(int index) const { return comQueuePq[index].tfs; }
    const Points& Benches(int index) const { return restAreaPq[index].tfs; }
    const Points& WayIn(int line) const { return linkDiningPos[2 * static_cast<std::size_t>(std::min(line, 3))].tfs; }
    const Points& WayOut(int line) const {
        return linkDiningPos[2 * static_cast<std::size_t>(std::min(line, 3)) + 1].tfs;
    }
    Handle<Node> Exit() const { return leaveTf[0].tfs[0]; }

    void Leave(Handle<Node> from, const std::string& what) {
        survey.From(from, "leaving from " + what).Over(bfs, Exit(), Kept).To(Exit());
    }

    /// To every food stall, at every level.
    void GoShopping(Handle<Node> from, const std::string& what) {
        for (std::size_t level = 0; level < nCStallTf.size(); ++level) {
            for (int slot = 0; slot < std::ssize(nCStallTf[level].sqs); ++slot) {
                const Points& queue = nCStallTf[level].sqs[slot].tfs;
                // IsNew comes last because asking also records the pair; the bar and the vending
                // slot drop out before that. A level whose queue ends at a point already tried
                // from here is passed over whole, its queue and serving places included.
                if (slot == kBarSlot || slot == kVendingSlot || !IsNew(from, queue.back())) continue;
                Survey::Walk walk = survey.From(from, "going to a stall from " + what);
                walk.Over(bfs, queue.back(), Kept);
                // as_const gives both pointers the type const Points*; with two different types
                // the braced list would not compile.
                for (const Points* line : {&queue, &std::as_const(nCStallGetFoodPos)[level].sqs[slot].tfs}) {
                    for (const Handle<Node>& place : *line) Survey::Walk(walk).To(place);
                }
            }
        }
    }

    /// Levels mostly share their points, and walking a graph is slow enough to be worth doing once.
    bool IsNew(Handle<Node> from, Handle<Node> to) {
        // The key is the x and z of start and goal, compared exactly, without height and with
        // direction: from A to B and from B to A are two pairs. The first call for a pair stores
        // it and returns true, so the caller must walk it then; later calls return false. The set
        // serves GoShopping, Shop and Wash alike.
        const Vec3 a = from->Position(), b = to->Position();
        return pairs.insert({a.x, a.z, b.x, b.z}).second;
    }

    void GoToEat(Handle<Node> from, const std::string& what) {
        for (const Handle<Node>& door :
             {WayIn(kUpstairsLine)[0], WayIn(kTerraceLine)[0], WayIn(kHallLine)[0], enterQuequePoints[0]}) {
            survey.From(from, "going to eat from " + what).Over(bfs, door, Kept).To(door);
        }
    }

    void Arrive() {
        // Birth point i joins the way in at nCEnter[i] and follows it through nCEnter[6], so point
        // 4 walks entries 4, 5 and 6. There must be no more than 8 birth points, or the range
        // would run backwards.
        for (std::size_t born = 0; born < bornPos.size(); ++born) {
            survey.From(bornPos[born], "arriving").Along({nCEnter.begin() + born, nCEnter.begin() + 7});
        }
        for (const Handle<Node>& place : Common(0)) {
            for (const int start : {4, 5, 6}) survey.From(nCEnter[start], "joining the first line").To(place);
            survey.From(place, "being turned away")
                .To(place->Position() + config::APPConst::RightDir - config::APPConst::UpDir)
                .Along({leaveTf[4].tfs.begin() + 5, leaveTf[4].tfs.end()});
        }
        for (const Handle<Node>& end : leaveTf[6].tfs) {
            survey.From(leaveTf[4].tfs.back(), "being turned away").To(end);
            for (const Handle<Node>& start : {nCEnter[6], Benches(3)[4]}) {
                survey.From(start, "being turned away").Along(leaveTf[5].tfs).To(end);
            }
        }
        survey.From(Common(0)[1], "the first customers' way in").To(nCEnter[7]).To(Common(2)[5]);
        survey.From(Common(0)[0], "the way in").To(Common(2)[5]);
        Leave(Common(0)[0], "the desk");
    }

    void Rest() {
        for (std::size_t seat = 0; seat < Benches(1).size(); ++seat) {
            Survey::Walk walk = survey.From(nCEnter[6], "the way to and from a bench");
            // Two neighbouring seats share a point of approach: seats 2 and 3 both go by index 1.
            // After this line the walk stands at the seat, and the copies below are separate ways
            // back from there.
            walk.To(Benches(3)[3]).To(Benches(4)[seat / 2]).To(Benches(1)[seat]);
            Survey::Walk(walk).To(Benches(6)[seat / 2]).To(Benches(3)[4]);
            for (const Handle<Node>& place : Common(0)) {
                Survey::Walk(walk).To(Benches(5)[seat / 2]).To(Benches(3)[1]).To(place);
                Survey::Walk(walk).To(Benches(6)[seat / 2]).To(Benches(3)[2]).To(place);
            }
        }
    }

    void TakeTrays() {
        const Points approaches{nCTakeMeal[0].tfs[4], Common(2)[6], Common(2)[2], Common(2)[7]};
        for (int line = 0; line < std::ssize(approaches); ++line) {
            const Points& places = nCTakeMeal[line].tfs;
            Survey::Walk walk = survey.From(Common(2)[5], "a tray line");
            walk.To(approaches[line]);
            for (const Handle<Node>& place : places) Survey::Walk(walk).To(place).To(Common(10)[line]);
            walk.To(Common(9)[line]).To(places[1]).To(places[0]);
            if (line >= 2) walk.To(Common(2)[line + 1]);
            walk.To(nCTrayMakeMeal[line]);
            GoShopping(nCTrayMakeMeal[line], "the trays");
            Leave(Common(10)[line], "a tray line");
        }
        survey.From(nCTakeMeal[0].tfs[0], "the first customers' way to a stall")
            .Along(Common(8))
            .To(nCStallGetFoodPos[0].sqs[kTutorialSlot].tfs[0]);
    }

    void Shop() {
        for (std::size_t level = 0; level < nCStallTf.size(); ++level) {
            for (int slot = 0; slot < std::ssize(nCStallTf[level].sqs); ++slot) {
                if (slot == kBarSlot || slot == kVendingSlot) continue;
                Points places = nCStallGetFoodPos[level].sqs[slot].tfs;
                places.push_back(nCStallTf[level].sqs[slot].tfs.back());
                for (const Handle<Node>& place : places) {
                    // Levels that share a place would repeat the whole set of walks from it, so
                    // its pair with the exit stands for the place as a whole.
                    if (IsNew(place, Exit())) MoveOnFromStall(place);
                }
            }
        }
    }

    void MoveOnFromStall(Handle<Node> place) {
        GoShopping(place, "a stall");
        GoToEat(place, "a stall");
        Leave(place, "a stall");
        survey.From(place, "going for a drink").Over(bfs, Common(3)[0], Ignored).To(Common(3)[0]);
    }

    void BuyDrinks() {
        GoToEat(Common(3)[0], "a full drinks line");
        for (const int line : {0, 1}) {
            Survey::Walk walk = survey.From(Common(3)[0], "the way from the drinks machine");
            walk.Back(Common(4 + line)).Along(Common(6 + line));
            Survey::Walk(walk).To(enterQuequePoints[0]);
            walk.To(WayIn(kHallLine)[0]);
            GoToEat(Common(6 + line).back(), "the drinks machine");
        }
    }

    void Dine(int line) {
        const std::string what = fmt::format("dining line {}", line);
        Survey::Walk entered = survey.From(WayIn(line)[0], what);
        entered.Along(WayIn(line));
        // To is called on entered itself, so this step stays in it and the walks to the upstairs
        // seats go on from that graph node; the way out is followed on a copy.
        if (line == kUpstairsLine) Survey::Walk(entered.To(mNavigate[line].bfs[0]->node)).Along(WayOut(line));

        for (std::size_t seat = 0; seat < diningSeats[line].tfs.size(); ++seat) {
            // Seats come in twos on one path: seats 4 and 5 use path 2.
            const Points& path = nCDiningPath[line].sqs[seat / 2].tfs;
            Survey::Walk walk = entered;
            walk.Along(path).To(nCLastSeatPos[line].tfs[seat]).To(diningSeats[line].tfs[seat]);
            // The copy goes from diningSeatLoves straight back down the path, while the walk
            // itself returns by nCLastSeatPos and ends on the way out, where GetUp expects it.
            Survey::Walk(walk).To(diningSeatLoves[line].tfs[seat]).Back(path);
            walk.To(nCLastSeatPos[line].tfs[seat]).Back(path).Along(WayOut(line));
            GetUp(walk, line, diningSeats[line].tfs[seat]);
            if (line == kHallLine) survey.From(dcQuqueTf[0], what).Along(path);
        }
        GoToEat(WayIn(line)[0], "a locked room's door");
        if (line != kHallLine) return;
        for (const Handle<Node>& place : dcQuqueTf) survey.From(enterQuequePoints[0], what).To(place).To(dcQuqueTf[0]);
        survey.From(enterQuequePoints[0], what).Along(enterQuequePoints).To(WayIn(line).back());
        survey.From(dcQuqueTf[0], what).Along(WayOut(line)).Over(bfs, Exit(), Kept, dcQuqueTf[0]).To(Exit());
    }

    /// `walk` has come to the end of the room's way out.
    void GetUp(const Survey::Walk& walk, int line, Handle<Node> seat) {
        const bool hall = line == kHallLine;
        // The walk stands at the end of the way out, but the hall plans this stretch from the way
        // out's first point, the other rooms from its last.
        Survey::Walk(walk)
            .Over(bfs, Exit(), hall ? Kept : Ignored, hall ? WayOut(line)[0] : WayOut(line).back())
            .To(Exit());
        Survey::Walk(walk).Over(bfs, wCCommonQueue[1], Kept).To(wCCommonQueue[1]);

        Survey::Walk toBar = walk;
        if (!hall) toBar.Over(bfs, WayIn(kBarLine)[0], Kept);
        toBar.Along(WayIn(kBarLine));

        // A second helping is planned while still seated.
        for (int slot = 0; slot < std::ssize(nCStallTf[0].sqs); ++slot) {
            if (slot == kBarSlot || slot == kVendingSlot) continue;
            Survey::Walk(walk).Over(bfs, nCStallTf[0].sqs[slot].tfs.back(), Kept, seat);
        }
    }

    void VisitBar() {
        const Points& wayIn = WayIn(kBarLine);
        Leave(wayIn.back(), "the bar");
        // The last point but one. The bar's way in needs at least two points, since size() is
        // unsigned and 1 - 2 would wrap to a huge index.
        Leave(wayIn[wayIn.size() - 2], "the bar's door");
        Leave(WayOut(kBarLine).back(), "the bar's door");
        for (std::size_t level = 0; level < nCStallTf.size(); ++level) {
            const Handle<Node> counter = nCStallGetFoodPos[level].sqs[kBarSlot].tfs[0];
            Survey::Walk walk = survey.From(wayIn.back(), "the bar");
            walk.Back(nCStallTf[level].sqs[kBarSlot].tfs).To(counter);
            for (const Handle<Node>& stool : diningSeats[kBarLine].tfs)
                Survey::Walk(walk).To(stool).Along(WayOut(kBarLine));
            walk.Along(WayOut(kBarLine)).Over(bfs, Exit(), Kept, counter);
        }
        survey.From(WayOut(kBarLine).back(), "the bar").Over(bfs, wCCommonQueue[1], Kept).To(wCCommonQueue[1]);
    }

    void UseToilets() {
        const Points& wayOut = wCLinePQ[2].tfs;
        survey.From(wCCommonQueue[1], "the toilets").To(wCCommonQueue[0]).Along(wayOut);
        Leave(wayOut.back(), "the toilets");
        GoToEat(wayOut.back(), "the toilets");
        for (std::size_t cubicle = 0; cubicle < wCIngTf.size(); ++cubicle) {
            Survey::Walk walk = survey.From(wCCommonQueue[0], "the toilets");
            for (const Handle<Node>& place : wCMulQueuePQ[cubicle].tfs) Survey::Walk(walk).To(place);
            // Queues, cubicles and the points of wCLinePQ[1] are matched by index, so both other
            // lists must be at least as long as wCIngTf.
            walk.Back(wCMulQueuePQ[cubicle].tfs).To(wCIngTf[cubicle]).To(wCLinePQ[1].tfs[cubicle]);
            Survey::Walk(walk).Along(wayOut);
            for (const PosQueue& basins : wCxscQP) {
                for (const Handle<Node>& basin : basins.tfs) Wash(walk, basin);
            }
        }
    }

    /// The walk on from the toilets is planned at the basin.
    void Wash(Survey::Walk walk, Handle<Node> basin) {
        // The walk comes by value, so the basins tried after one cubicle start from the same
        // place. The way to the basin and out is surveyed for each cubicle, but what follows
        // depends on the basin alone and is done once.
        walk.To(basin).Along(wCLinePQ[2].tfs);
        if (!IsNew(basin, Exit())) return;
        Survey::Walk(walk).Over(bfs, Exit(), Ignored, basin).To(Exit());
        for (const int line : {kUpstairsLine, kTerraceLine, kHallLine}) {
            Survey::Walk(walk).Over(bfs, WayIn(line)[0], Kept, basin).To(WayIn(line)[0]);
        }
    }

    Survey& survey;
    std::set<std::array<float, 4>> pairs;
};

}  // namespace

void WalkCustomers(Survey& survey, const CustomerRoutes& routes) {
    CustomerWalks(survey, routes).WalkAll();
}

}  // namespace bake
