#include "drive/typical_payloads.h"

#include "framework/panels/com_dialog_panel.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/loading_panel.h"

namespace drive {

using namespace framework;

PanelPayload TypicalPayload(std::string_view panel) {
    const int chapter = PlayerDataMgr::Record().curChapterID;
    if (panel == "LoadingPanel") return LoadingPanelData{.chapter = chapter, .isChangeChapter = true};
    if (panel == "ComDialogPanel") return ComDialogPanelData{.imagePath = "chef", .content = "Soup?", .title = "Chef"};
    return {};
}

}  // namespace drive
