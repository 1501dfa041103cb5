// Fills the customer manager's route lists from grids of markers, and names the markers after their places.
#pragma once

#include "customers/routes/customer_routes.h"
#include "devtools/authoring/editor_tool.h"

namespace customers {
class CustomerMgr;
}

namespace devtools {

class CustomerNorEditTool : public EditorTool {
public:
    void Bind(Fields& fields) override;
    CommandMenu Commands() override;

    Handle<customers::CustomerMgr> customerMgr;

    Handle<Node> bornGrid, enterGrid, enterEnterGrid, comQueueTf, restAreaTf, tackMealGrid, tackMealDirGrid;
    Handle<Node> stallBuyFoodQueueGrid, qcdGrid, buildDirGrid, dirGrid;
    Handle<Node> enterQuequePointsGrid, dininerQueue, diningPathGrid, lastSeatPosGrid, linkDiningTf;
    Handle<Node> diningDirPosGrid, diningSeatPosGrid, diningSeatLovePosGrid;
    Handle<Node> wcCommQueueGrid, wcMulQueueGrid, wcMulxscGrid, wCIngGrid, wcLineGrid;
    /// The ways out.
    Handle<Node> levelGrid;
    Handle<Node> bfsGrid, mNavGrid;
    Handle<Node> enterPedestrianGrid, pedestrianNavGrid, hangOutGrid, buyFoodRoundTf;

    /// The sample figure that an author drags about a stall's queue, and where its copies are kept.
    Handle<Node> cus, cusGrid, bfsCusGrid;
    /// The sample figure put under points. Its first child holds its poses: from behind, then from the front.
    Handle<Node> cus8;
    /// What those figures are turned towards.
    Handle<Node> stallQueueDir;

private:
    void SetStartTfs();
    void SetEnterAndTackMeal();
    void IInitBuidStallDirnitPos();
    void SetWcLeaveGrid();
    void SetDiningPath();
    void InitDiningSeatsPos();
    void SetWCMulQueuePQ();
    void SetComQueueTf();
    void SetHangOut();
    void InitPedNav();
    void InitMNavBFS();
    void SetCusAtStallBuild();
    void SetStallQueuePointByCus();

    void SetPosLevelQueueData(std::vector<customers::PosLevelQueue>& list, Handle<Node> grid, std::string_view name,
                              std::string_view rootName);
    void CreateCus(Handle<Node> point, std::string_view name);
    /// Visits the stall queues' points whose level is switched on, each with its key.
    void BlStallQueue(const std::function<void(Node& point, const std::string& key)>& visit);
};

}  // namespace devtools
