/*
 * Records the player's answer to the rating request. Yes opens the store page and sets a lasting
 * flag, no adds a refusal, and PraiseGuideMgr reads both before it asks again.
 */
#include "services/rating/praise_guide_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "services/bridges/quor_android_utils.h"

namespace services {

void PraiseGuidePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(agree_btn, refuse_btn);
}

void PraiseGuidePanel::OnInit() {
    agree_btn->onClick.Add(this, &PraiseGuidePanel::AgreePraise);
    refuse_btn->onClick.Add(this, &PraiseGuidePanel::RefusePraise);
}

void PraiseGuidePanel::AgreePraise() {
    // Ignores a tap once the panel is no longer showing, so that one request gets one answer.
    if (!IsShowing()) return;
    QuorAndroidUtils::Instance().JumpToGooglePlay();
    PlayerDataMgr::Record().GetPraiseGuideData().hasPraised = true;
    Close();
}

void PraiseGuidePanel::RefusePraise() {
    if (!IsShowing()) return;
    ++PlayerDataMgr::Record().GetPraiseGuideData().refuseTimes;
    Close();
}

}  // namespace services
