#include "drive/typical_payloads.h"

#include "framework/panels/com_dialog_panel.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/loading_panel.h"
#include "tilegame/panels/item_buy_panel.h"
#include "tilegame/panels/victory_panel.h"

namespace drive {

using namespace framework;

PanelPayload TypicalPayload(std::string_view panel) {
    const int chapter = PlayerDataMgr::Record().curChapterID;
    if (panel == "LoadingPanel") return LoadingPanelData{.chapter = chapter, .isChangeChapter = true};
    if (panel == "ComDialogPanel") return ComDialogPanelData{.imagePath = "chef", .content = "Soup?", .title = "Chef"};
    if (panel == "VictoryPanel") return tilegame::VictoryPanelData{.startNum = 3, .level = 1};
    if (panel == "ItemBuyPanel") return tilegame::ItemBuyPanelData{.itemId = 11};
    return {};
}

}  // namespace drive
