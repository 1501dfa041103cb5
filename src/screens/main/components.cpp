#include "screens/main/components.h"

#include "engine/world/registry.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/bars/top_ui_panel.h"
#include "screens/main/missions/mission_node.h"
#include "screens/main/missions/mission_panel.h"
#include "screens/main/ranking/rank_award_panels.h"
#include "screens/main/ranking/ranking_list_panel.h"
#include "screens/main/widgets/award_grid.h"

namespace screens {

void RegisterMainScreenComponents() {
    Components().Add<MainPanel, TopUIPanel>();
    Components().Add<MissionPanel, MissionNode, AwardGrid>();
    Components().Add<RankingListPanel, RankListAwardPanel, RankAwardPanel, RankElement, RankAwardItem>();
}

}  // namespace screens
