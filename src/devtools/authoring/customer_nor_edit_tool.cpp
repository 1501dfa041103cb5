/*
 * Fills the point lists and walk graphs of `customerMgr` from grids of nodes laid out in the
 * scene. A command clears its list, takes the grid's children in order and renames them by index,
 * so a node's name tells its place in the list. Flat lists, groups of points, levels of positions
 * and graphs each have a helper that the commands share. Sample figures serve as a visual aid:
 * some are placed on the points to show which way a customer faces, and others can be moved and
 * then read back as the new positions of the stall queues.
 */
#include "devtools/authoring/customer_nor_edit_tool.h"

#include "customers/customer_mgr.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/fields.h"
#include "engine/world/picking.h"
#include "engine/world/template.h"

namespace devtools {

using namespace customers;

namespace {

constexpr std::string_view kDone = "设置成功";
constexpr float kSampleYaw = 135, kMirroredSampleYaw = -35;

/// Lists the grid's children, each renamed by its index.
void ListChildren(Points& list, Handle<Node> grid, const std::function<std::string(int index)>& nameOf) {
    // The old entries go first, so a command can be run again after points were added, removed or
    // put in another order. Names count from 0.
    list.clear();
    for (const Handle<Node>& point : grid->Children()) {
        point->name = nameOf(static_cast<int>(list.size()));
        list.push_back(point);
    }
}

// The underscore is added here: "Enter" gives "Enter_0", "Enter_1" and so on.
void AddTf(Handle<Node> grid, Points& list, std::string_view name) {
    ListChildren(list, grid, [&](int i) { return Format("{0}_{1}", name, i); });
    LogError(kDone);
}

// Each child of the grid is a group and becomes one PosQueue. Group 2 is renamed "2", and with the
// name "tm" its fourth point becomes "2tm3".
void AddPosQueueTypeData(std::vector<PosQueue>& list, Handle<Node> grid, std::string_view name) {
    list.clear();
    for (const Handle<Node>& group : grid->Children()) {
        const int g = static_cast<int>(list.size());
        group->name = std::to_string(g);
        ListChildren(list.emplace_back().tfs, group, [&](int p) { return Format("{0}{1}{2}", g, name, p); });
    }
    LogError(kDone);
}

/// A group for each level, in it a holder for each position, and in that the points.
void ListLevels(std::vector<PosLevelQueue>& list, Handle<Node> grid,
                const std::function<std::string(int level)>& levelName,
                const std::function<std::string(int level, int position, int point)>& pointName) {
    // Position holders are named "pos0", "pos1" and so on, counted afresh in each level; they only
    // give the lines their order and aren't stored themselves. The callers choose the names of
    // levels and points.
    list.clear();
    for (int level = 0; level < grid->ChildCount(); ++level) {
        grid->Child(level)->name = levelName(level);
        Points positions;
        ListChildren(positions, grid->Child(level), [](int p) { return Format("pos{0}", p); });
        std::vector<StallQueue>& lines = list.emplace_back().sqs;
        for (int p = 0; p < std::ssize(positions); ++p) {
            ListChildren(lines.emplace_back().tfs, positions[p], [&](int k) { return pointName(level, p, k); });
        }
    }
}

/// A zero component counts as ahead, or as right.
bool IsForward(const Node& targetTf, const Node& curTf) {
    return targetTf.Position().z - curTf.Position().z >= 0;
}

bool IsRight(const Node& targetTf, const Node& curTf) {
    return targetTf.Position().x - curTf.Position().x >= 0;
}

/// Turns the sample figure at `curTf` to face `targetTf`, and shows the pose for it.
void GetEularAngle(const Node& targetTf, const Node& curTf, Node& cus) {
    // Two yaws serve four directions, and the pose tells the opposite ones apart. From (0, 0) to a
    // target at x = 2, z = 4 it is ahead and right: yaw 135, first pose. At x = -2, z = -4 it is
    // neither, so again 135, but the second pose. Ahead and left gives -35 with the first pose.
    // The poses must be the children of the figure's first child.
    const bool ahead = IsForward(targetTf, curTf), right = IsRight(targetTf, curTf);
    cus.SetLocalEuler({0, ahead == right ? kSampleYaw : kMirroredSampleYaw, 0});
    for (Node* pose : cus.Child(0)->ChildList()) pose->SetActive(pose->SiblingIndex() == (ahead ? 0 : 1));
}

// Works down the whole tree, so everything below the point ends up exactly on it. The point itself
// doesn't move.
void ResetChildPos(const Node& point) {
    for (Node* child : point.ChildList()) {
        child->SetLocalPosition(Vec3(0));
        ResetChildPos(*child);
    }
}

void ListGraph(WalkGraph& graph, Handle<Node> grid, std::string_view nameFormat) {
    graph.clear();
    for (const Handle<Node>& child : grid->Children()) {
        // Checked before the child is emptied, so a node that isn't part of a graph keeps its
        // contents. The command ends there, with the nodes before it already listed.
        const Handle<BFSNode> walkNode = child->Get<BFSNode>();
        if (!walkNode) Fail("{} has no BFSNode", child->Path());
        RemoveChild(child);
        child->name = Format(nameFormat, graph.size());
        graph.push_back(walkNode);
    }
}

}  // namespace

void CustomerNorEditTool::Bind(Fields& fields) {
    BIND_OPTIONAL(customerMgr, bornGrid, enterGrid, enterEnterGrid, comQueueTf, restAreaTf, tackMealGrid);
    BIND_OPTIONAL(tackMealDirGrid, stallBuyFoodQueueGrid, qcdGrid, buildDirGrid, dirGrid, enterQuequePointsGrid);
    BIND_OPTIONAL(dininerQueue, diningPathGrid, lastSeatPosGrid, linkDiningTf, diningDirPosGrid, diningSeatPosGrid);
    BIND_OPTIONAL(diningSeatLovePosGrid, wcCommQueueGrid, wcMulQueueGrid, wcMulxscGrid, wCIngGrid, wcLineGrid);
    BIND_OPTIONAL(levelGrid, bfsGrid, mNavGrid, enterPedestrianGrid, pedestrianNavGrid, hangOutGrid, buyFoodRoundTf);
    BIND_OPTIONAL(cus, cusGrid, bfsCusGrid, cus8, stallQueueDir);
}

CommandMenu CustomerNorEditTool::Commands() {
    return {
        {"SetStartTfs", [this] { SetStartTfs(); }},
        {"SetpedestrianTfs", [this] { AddTf(enterPedestrianGrid, customerMgr->pedestrianTfs, "pedSeats"); }},
        {"SetdininerQueue", [this] { AddTf(dininerQueue, customerMgr->dcQuqueTf, "queue"); }},
        {"SetEnterAndTackMeal", [this] { SetEnterAndTackMeal(); }},
        {"InitBuidStallDir", [this] { IInitBuidStallDirnitPos(); }},
        {"SetBuyFoodQueque",
         [this] { SetPosLevelQueueData(customerMgr->nCStallTf, stallBuyFoodQueueGrid, "level", "SQ"); }},
        {"SetQCD", [this] { SetPosLevelQueueData(customerMgr->nCStallGetFoodPos, qcdGrid, "level", "QCD"); }},
        {"SetDiningPath", [this] { SetDiningPath(); }},
        {"InitLeavePos", [this] { AddPosQueueTypeData(customerMgr->leaveTf, levelGrid, "lp"); }},
        {"SetCusAtStallBuild", [this] { SetCusAtStallBuild(); }},
        {"RemoveCus", [this] { RemoveChild(cusGrid); }},
        {"SetStallQueuePointByCus", [this] { SetStallQueuePointByCus(); }},
        {"InitStallNav", [this] { ListGraph(customerMgr->bfs, bfsGrid, "bs{0}"); }},
        {"InitPedNav", [this] { InitPedNav(); }},
        {"RemvoeBFSCus", [this] { RemoveChild(bfsCusGrid); }},
        {"InitMNavBFS", [this] { InitMNavBFS(); }},
        {"SetHangOut", [this] { SetHangOut(); }},
        {"InitDiningDirPos", [this] { AddPosQueueTypeData(customerMgr->diningDir, diningDirPosGrid, "Dr"); }},
        {"InitDiningSeatPos", [this] { InitDiningSeatsPos(); }},
        {"SetWcCommQueueGrid", [this] { AddTf(wcCommQueueGrid, customerMgr->wCCommonQueue, "CQ"); }},
        {"SetWCMulQueuePQ", [this] { SetWCMulQueuePQ(); }},
        {"SetWCIngGrid", [this] { AddTf(wCIngGrid, customerMgr->wCIngTf, "CQ"); }},
        {"SetWcLineGrid", [this] { SetWcLeaveGrid(); }},
        {"SetRestAreaPq", [this] { AddPosQueueTypeData(customerMgr->restAreaPq, restAreaTf, "ra"); }},
        {"SetComQueueTf", [this] { SetComQueueTf(); }},
    };
}

// `nCEnter` is filled by SetEnterAndTackMeal as well, from `enterEnterGrid`; whichever command ran
// last decides what it holds.
void CustomerNorEditTool::SetStartTfs() {
    AddTf(enterGrid, customerMgr->nCEnter, "Enter");
    AddTf(bornGrid, customerMgr->bornPos, "born");
    AddTf(enterQuequePointsGrid, customerMgr->enterQuequePoints, "end");
}

// The name already ends in an underscore, so the points become "dir__0", "dir__1" and so on.
void CustomerNorEditTool::IInitBuidStallDirnitPos() {
    AddTf(buildDirGrid, customerMgr->stallDirTf, "dir_");
}

void CustomerNorEditTool::SetWcLeaveGrid() {
    AddPosQueueTypeData(customerMgr->wCLinePQ, wcLineGrid, "lpq");
}

// Replaces the `nCEnter` list that SetStartTfs fills from `enterGrid`.
void CustomerNorEditTool::SetEnterAndTackMeal() {
    AddTf(enterEnterGrid, customerMgr->nCEnter, "Enter");
    AddTf(tackMealDirGrid, customerMgr->takeMealDirTf, "Enter");
    AddPosQueueTypeData(customerMgr->nCTakeMeal, tackMealGrid, "tm");
}

// The path's points also get sample figures, through SetPosLevelQueueData; the seats don't. Path
// points are named like "pos_0_1_2", for level, position and point.
void CustomerNorEditTool::SetDiningPath() {
    SetPosLevelQueueData(customerMgr->nCDiningPath, diningPathGrid, "pos", "line");
    AddPosQueueTypeData(customerMgr->nCLastSeatPos, lastSeatPosGrid, "seat");
}

// Lists the seats first, then moves everything beneath each seat onto it, so that nothing under a
// seat keeps an offset of its own.
void CustomerNorEditTool::InitDiningSeatsPos() {
    const auto fillAndSnap = [](std::vector<PosQueue>& list, Handle<Node> grid, std::string_view name) {
        AddPosQueueTypeData(list, grid, name);
        for (const PosQueue& line : list) {
            for (const Handle<Node>& seat : line.tfs) ResetChildPos(*seat);
        }
    };
    fillAndSnap(customerMgr->diningSeats, diningSeatPosGrid, "Ds");
    fillAndSnap(customerMgr->diningSeatLoves, diningSeatLovePosGrid, "Dl");
}

void CustomerNorEditTool::SetWCMulQueuePQ() {
    AddPosQueueTypeData(customerMgr->wCMulQueuePQ, wcMulQueueGrid, "WCmQ");
    AddPosQueueTypeData(customerMgr->wCxscQP, wcMulxscGrid, "Wcxsc");
}

void CustomerNorEditTool::SetComQueueTf() {
    AddPosQueueTypeData(customerMgr->comQueuePq, comQueueTf, "ra");
    AddPosQueueTypeData(customerMgr->linkDiningPos, linkDiningTf, "ldp");
    AddPosQueueTypeData(customerMgr->buyFoodRound, buyFoodRoundTf, "bfr");
}

// The level holders count from 1 but the points' names from 0: under "level1" the third point of
// the second position is "0 1 2". No sample figures are placed here.
void CustomerNorEditTool::SetHangOut() {
    ListLevels(
        customerMgr->nCHangOut, hangOutGrid, [](int level) { return Format("level{0}", level + 1); },
        [](int level, int position, int point) { return Format("{0} {1} {2}", level, position, point); });
    LogError(kDone);
}

void CustomerNorEditTool::InitPedNav() {
    ListGraph(customerMgr->pedestrianBfs, pedestrianNavGrid, "Pede{0}");
    LogError(kDone);
}

// Each child of `mNavGrid` is a graph of its own, and the nodes in all of them are named from
// "nbs0" again.
void CustomerNorEditTool::InitMNavBFS() {
    customerMgr->mNavigate.clear();
    Points graphs;
    ListChildren(graphs, mNavGrid, [](int a) { return Format("nav{0}", a); });
    for (const Handle<Node>& graph : graphs) {
        ListGraph(customerMgr->mNavigate.emplace_back().bfs, graph, "nbs{0}");
        for (const Node* child : graph->ChildList()) {
            // ListGraph has already emptied the nodes, so this removes the collider on the node
            // itself.
            if (const Handle<BoxCollider> collider = child->Get<BoxCollider>()) collider->Destroy();
        }
    }
    LogError(kDone);
}

// `rootName` names the levels and `name` the points: for the stall queues the first level is "SQ0"
// and a point in it "level_0_1_2". All points are listed before any figure is placed on them.
void CustomerNorEditTool::SetPosLevelQueueData(std::vector<PosLevelQueue>& list, Handle<Node> grid,
                                               std::string_view name, std::string_view rootName) {
    ListLevels(
        list, grid, [&](int level) { return Format("{0}{1}", rootName, level); },
        [&](int level, int position, int point) { return Format("{0}_{1}_{2}_{3}", name, level, position, point); });
    for (const PosLevelQueue& level : list) {
        for (const StallQueue& line : level.sqs) {
            for (const Handle<Node>& point : line.tfs) CreateCus(point, name);
        }
    }
    LogError(kDone);
}

// Emptying the point first keeps it to one figure however often the command runs. All figures face
// the same node, `stallQueueDir`, whichever stall they queue for.
void CustomerNorEditTool::CreateCus(Handle<Node> point, std::string_view name) {
    RemoveChild(point);
    const Handle<Node> figure = Instantiate(cus8, point);
    figure->name = fmt::format("{}_cus", name);
    figure->SetLocalPosition(Vec3(0));

    GetEularAngle(*stallQueueDir, *point, *figure);
    figure->SetActive(true);
}

// Calls `visit` for each point of the stall queues whose level holder is active, with a key of
// level, position and place: "0_1_2" is the third point of the second position in the first level.
// It reads `nCStallTf`, so SetBuyFoodQueque must have filled that.
void CustomerNorEditTool::BlStallQueue(const std::function<void(Node&, const std::string&)>& visit) {
    const std::vector<PosLevelQueue>& levels = customerMgr->nCStallTf;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (std::size_t position = 0; position < levels[level].sqs.size(); ++position) {
            int place = 0;
            for (const Handle<Node>& point : levels[level].sqs[position].tfs) {
                // Counted before the test for an active level, so a point's key doesn't depend on
                // what is shown.
                const std::string key = fmt::format("{}_{}_{}", level, position, place++);
                if (point->Parent()->Parent()->IsActive()) visit(*point, key);
            }
        }
    }
}

// Puts a figure on each visible queue point, but under `cusGrid`, so it can be moved without its
// point. Its name carries the key by which SetStallQueuePointByCus finds it again. Clearing the
// grid first keeps those names unique within it.
void CustomerNorEditTool::SetCusAtStallBuild() {
    RemoveChild(cusGrid);
    BlStallQueue([this](Node& point, const std::string& key) {
        const Handle<Node> figure = Instantiate(cus, cusGrid);
        figure->name = "cus_" + key;
        figure->SetActive(true);
        figure->SetPosition(point.Position());
    });
}

// The way back from SetCusAtStallBuild: each point moves to where its figure now stands. It has to
// run before RemoveCus and with the same levels active, or figures are missing or left unread.
void CustomerNorEditTool::SetStallQueuePointByCus() {
    BlStallQueue([root = SceneRoot()](Node& point, const std::string& key) {
        // Searches from the scene's root, so a figure is found even after being moved out of
        // `cusGrid`. A point without a figure is logged and stays where it is.
        if (const Handle<Node> figure = root->FindDeep("cus_" + key)) return point.SetPosition(figure->Position());
        LogError("没有找到" + key);
    });
}

}  // namespace devtools
