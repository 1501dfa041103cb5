/*
 * Copies the log into a scrolling text window and gives numbered buttons that change the running
 * game. Messages go into two parallel strings as they arrive, while the text control is refreshed
 * from OnUpdate, and just while the panel is open, so a burst of messages costs one refresh a
 * frame. Init connects the log listener and the buttons, so it has to run before either has any
 * effect.
 */
#include "devtools/panels/debug_tools.h"

#include "activities/guests/customer_spe_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/single_build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/platform/input.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/world/fields.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_loading.h"
#include "framework/panels/ui_mgr.h"
#include "scene/bubbles/bb_type.h"
#include "scene/bubbles/ui_bb_node.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/ads/ad_services.h"
#include "services/rating/praise_guide_mgr.h"

namespace devtools {
namespace {

constexpr float kToggleSeconds = 3, kGuideSpeed = 20;
constexpr int kFingers = 4;

economy::ItemPropsManager& Wallet() {
    return economy::ItemPropsManager::Intance();
}

void LogAnswer(bool watched, std::string_view shown, std::string_view failed) {
    LogInfo(watched ? shown : failed);
}

/// At once, whatever the guest's own clock says. A scene without guests has no director.
void BringGuest(int id) {
    if (const Handle<activities::CustomerSpeMgr> guests = activities::CustomerSpeMgr::instance) guests->LoadCus(id);
}

}  // namespace

void DebugTools::Bind(Fields& fields) {
    BIND(toolsBtnArray, logText, logScroll, debugPanelTrans, showFrameObj, frameText);
}

void DebugTools::Init() {
    showFrameObj->SetActive(true);
    AddLogListener(this, [this](LogKind kind, std::string_view text) { Application_logMessageReceived(text, kind); });
    // Buttons count from 1, so element 0 runs Press(1). Reordering the bound array changes what
    // each button does.
    for (std::size_t i = 0; i < toolsBtnArray.size(); ++i) {
        toolsBtnArray[i]->onClick.Add(this, [this, i] { Press(static_cast<int>(i) + 1); });
    }
    debugPanelTrans->SetActive(false);
    isShowDebugPanel = false;
}

void DebugTools::Application_logMessageReceived(std::string_view condition, LogKind type) {
    const bool quiet = type == LogKind::Warning || type == LogKind::Info;
    // With the flag set, information and warnings are dropped here and the other kinds still get
    // through.
    if (quiet && Switches().IsOpenComLog) return;
    const char* color = type == LogKind::Warning ? "<color=yellow>"
                        : type == LogKind::Info  ? "<color=whrite>"
                                                 : "<color=red>";
    AppendLogValue(color + std::string(condition) + "</color>");
}

// The test is in bytes and the cut in characters. Above 2500 bytes an entry keeps its first 625
// characters, which at four bytes each come to at most 2500 bytes.
void DebugTools::AppendLogValue(std::string entry) {
    // Whole characters, so that a cut never leaves half of one.
    if (entry.size() > maxLenth / 2) entry = std::string(FirstCharacters(entry, maxLenth / 8)) + "…";
    // The two strings and entryLengths must change together, because DropOldest finds the end of
    // an entry by its length alone. The length leaves out the separators.
    mLogShowBuilder += entry + '\n';
    mLogSBuilder += entry + std::string(endSimple) + '\n';
    entryLengths.push_back(entry.size());
    // Dropping one entry a message, as messages come, would let long ones outgrow the limit for good.
    while (mLogSBuilder.size() > maxLenth && entryLengths.size() > 1) DropOldest();
    logChanged = true;
}

// Needs at least one entry. An entry of 100 bytes takes 104 bytes off mLogSBuilder, for the three
// of endSimple and the line break, and 101 off mLogShowBuilder.
void DebugTools::DropOldest() {
    const std::size_t length = entryLengths.front();
    entryLengths.pop_front();
    mLogSBuilder.erase(0, length + endSimple.size() + 1);
    mLogShowBuilder.erase(0, length + 1);
}

void DebugTools::OnUpdate() {
    // A frame after the text changed, once the window knows how long it is.
    if (std::exchange(followNewest, false)) logScroll->ScrollTo(logScroll->MaxOffset());
    if (logChanged && isShowDebugPanel) {
        // Measured before SetText, while the offsets still belong to the old text. Being within 1
        // of the end counts as being at the end.
        followNewest = logScroll->Offset() >= logScroll->MaxOffset() - 1;
        logText->SetText(mLogShowBuilder);
        logChanged = false;
    }
    if (meter.UpdateTick()) frameText->SetText(fmt::format("fps: {}", meter.mLastFps));
    // The pause keeps four resting fingers from toggling the panel each frame; held down, they
    // toggle it again once more than three seconds have passed.
    if (Input::TouchCount() >= kFingers && Time::Now() - time > kToggleSeconds) {
        time = static_cast<float>(Time::Now());
        ShowOrHidePanel();
    }
}

void DebugTools::ShowOrHidePanel() {
    // Returning here leaves a panel that is already open as it is.
    if (screens::GuideMgr::Instance().isGuideIng) {
        Time::SetScale(kGuideSpeed);
        TipCommonTool::Instance().ShowTip("引导的阶段 不允许调试面板");
        return;
    }
    isShowDebugPanel ? HideDebugPanel() : ShowDebugPanel();
}

void DebugTools::ShowDebugPanel() {
    debugPanelTrans->SetActive(true);
    isShowDebugPanel = true;
    // OnUpdate doesn't touch the text while the panel is hidden, so it is brought up to date here.
    // The next OnUpdate then scrolls to the end.
    logText->SetText(mLogShowBuilder);
    logChanged = false;
    followNewest = true;
}

void DebugTools::HideDebugPanel() {
    debugPanelTrans->SetActive(false);
    isShowDebugPanel = false;
}

// Numbers outside 1 to 22 do nothing.
void DebugTools::Press(int button) {
    using economy::CurrencyType;
    switch (button) {
        // Presses add up: three of them take normal speed to 4, and button 2 brings it back to 1.
        case 1: Time::SetScale(Time::Scale() + 1); break;
        case 2: Time::SetScale(1); break;
        case 3: showFrameObj->SetActive(!showFrameObj->IsActive()); break;
        case 4: ShowOrHidePanel(); break;
        case 5: Wallet().AddItem(CurrencyType::Star, 10); break;
        case 6:
        case 7:
        case 8:
        case 9:
        // Buttons 6 to 10 bring the guests with ids 1 to 5.
        case 10: BringGuest(button - 5); break;
        case 11: services::PraiseGuideMgr::Instance().ResetPrasieGuide(); break;
        case 12: screens::RobotDataMgr::Instance().IncreasePlayerRoseCount(40); break;
        case 13: screens::RobotDataMgr::Instance().IncreasePlayerRoseCount(-30); break;
        case 14: economy::Facilities().AddGoodCommentNum(10); break;
        case 15:
            // The callback just logs the outcome; no reward is given from here. The same goes for
            // button 16.
            services::GoogleRewardAdMgr::Instance().Show(
                [](bool watched) { LogAnswer(watched, "## 视屏广告播放成功！！", "## 视屏广告播放失败！！"); });
            break;
        case 16:
            services::GoogleInsertAdMgr::Instance().Show(
                [](bool watched) { LogAnswer(watched, "## 插屏广告播放成功！！", "## 插屏广告播放失败！！"); });
            break;
        case 17: UIMgr::ShowPanel<UILoading>(); break;
        case 18:
            // The main panel may not be open. The flag below is set either way.
            if (const auto bar = UIMgr::GetUI<screens::MainPanel>()) bar->UnlockRankList();
            screens::RobotDataMgr::Instance().rankUnlock = true;
            break;
        case 19: economy::Facilities().AddGoodCommentNum(-8); break;
        case 20: Wallet().AddItem(CurrencyType::Coin, 10000); break;
        case 21:
            // Without an existing machine there is no place to put the bubble, so nothing is
            // shown.
            if (const auto machine = economy::SingleBuildMgr::Existing()) {
                scene::UIBBNode::Instance().ShowBB(scene::BBType::GachaAward, machine->GetGachaTransform(), 0, 0);
            }
            break;
        case 22: screens::BenefitMgr::Instance().ResetData(); break;
        default: break;
    }
}

}  // namespace devtools
