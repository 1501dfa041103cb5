// On the way to a table, a wistful look at a dining area that the player hasn't opened yet.
#include "config/app_const.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/customer_mgr.h"
#include "economy/builds/build_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

// The old arrival handler goes first, so it can't fire on the new route. When both visits are
// possible the GoElTC one wins; anyone without time for either goes on to choose a table.
void CustomerMgr::LeaveCole(CustomerNor& cn, bool isDirLeve) {
    cn.RemoveCurHandle();
    const bool hasTime = !isDirLeve && cn.ISCanToOtherAreaEva();
    if (hasTime && BuildMgr::IsGoElTC()) return GoElTC(cn);
    if (hasTime && BuildMgr::IsGoLtTC()) return GoLTTC(cn);
    SelectDiningArea(cn, kUnset);
}

void CustomerMgr::VisitLockedArea(CustomerNor& cn, int line) {
    // NCEnterDiningQueue skips its walk across for anyone with this tag. After the detour they
    // stand somewhere else, so the tag must be gone by then.
    cn.RemoveComParam(APPConst::KljTag);
    WalkAcross(cn, GetLinkDiningPath(line, true).at(0)->Position(), Lane::Side);
    cn.SetRoalStatus(NormalRoleStatus::Move_meal);

    const Moment remark = line == DiningLine::SecondFloor ? moment::kSecondFloorShut : moment::kTerraceShut;
    cn.OnceArrived([this, remark](CustomerNor& visitor) {
        const int loss = AppConst().EvaParam[4];
        visitor.ReduceMoodValue(loss, false);
        // The remark waits for the mood bar to finish, but the search for a table begins at once.
        visitor.ShowMoodValueBar(-loss, [remark](CustomerNor& speaker) { Say(speaker, remark); });
        SelectDiningArea(visitor, kUnset);
    });
}

}  // namespace customers
