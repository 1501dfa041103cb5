// Every point, line and graph that customers walk. The bake derives them from the floor plan: see docs/plans.md.
#pragma once

#include "customers/routes/bfs_mgr.h"

namespace customers {

using Points = std::vector<Handle<Node>>;

/// One line of points, head first.
struct PosQueue {
    void Bind(Fields& fields);
    Points tfs;
};

using StallQueue = PosQueue;

/// The lines of one level, by slot; or of one dining area, by table.
struct PosLevelQueue {
    void Bind(Fields& fields);
    std::vector<StallQueue> sqs;
};

/// The parallel lines of one slot.
struct PosMultiQueue {
    void Bind(Fields& fields);
    std::vector<PosQueue> datas;
};

struct LevelPMQ {
    void Bind(Fields& fields);
    std::vector<PosMultiQueue> datas;
};

struct MNavigate {
    void Bind(Fields& fields);
    WalkGraph bfs;
};

/// The scene's share of the customer manager.
struct CustomerRoutes {
    void BindRoutes(Fields& fields);

    // From the street to the trays.
    Points bornPos, nCEnter;
    std::vector<PosQueue> comQueuePq, restAreaPq, nCTakeMeal;
    Points takeMealDirTf, nCTrayMakeMeal;

    // Stalls: by level - 1, then by slot.
    std::vector<PosLevelQueue> nCStallTf, nCStallGetFoodPos;
    Points stallDirTf;

    // Dining, by line: 0 upstairs, 1 terrace, 2 bar, 4 hall.
    std::vector<PosLevelQueue> nCDiningPath;
    std::vector<PosQueue> nCLastSeatPos, diningSeats, diningSeatLoves, diningDir;
    /// The way in and then the way out, for min(line, 3).
    std::vector<PosQueue> linkDiningPos;
    Points enterQuequePoints, dcQuqueTf;

    // Toilets.
    Points wCCommonQueue, wCIngTf;
    std::vector<PosQueue> wCMulQueuePQ, wCxscQP, wCLinePQ;

    std::vector<PosQueue> leaveTf;

    /// The aisles, which stock workers walk too.
    WalkGraph bfs;
    /// One graph for each dining line.
    std::vector<MNavigate> mNavigate;

    // The scene editor can fill these, but no visit walks them.
    Points pedestrianTfs;
    WalkGraph pedestrianBfs;
    std::vector<PosLevelQueue> nCHangOut;
    std::vector<PosQueue> buyFoodRound;
    std::vector<LevelPMQ> stallMultiQueue;
};

}  // namespace customers
