#include "screens/main/tutorial/guide_mgr.h"

#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"

namespace screens {

namespace {
GuideSer& Saved() {
    return *PlayerDataMgr::Record().guideSer;
}
}  // namespace

void GuideMgr::Init() {
    if (!Saved().isInit) {
        curGuideId = Saved().sCurGuideId;
        isCloseGuide = Saved().sCloseGuide;
        return;
    }
    curGuideId = 0;
    isCloseGuide = PlayerDataMgr::Record().curChapterID != 1;
    GuideIds().clear();
    SaveData();
}

void GuideMgr::SaveData() {
    Saved().sCurGuideId = curGuideId;
    Saved().sCloseGuide = isCloseGuide;
    Saved().isInit = false;
}

std::vector<int>& GuideMgr::GuideIds() {
    auto& ids = Saved().sGuideIds;
    return ids ? *ids : ids.emplace();
}

}  // namespace screens
