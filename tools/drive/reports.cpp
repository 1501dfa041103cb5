/*
 * Reads the running game into JSON fields. The tree and the state are snapshots that advance
 * nothing, while the profile runs and draws frames itself to time them. The state depends on what
 * exists: fields whose manager or save is absent are left out, so a reader must allow for missing
 * ones.
 */
#include "drive/reports.h"

#include <numeric>

#include <nlohmann/json.hpp>

#include "customers/catalogue/arrivals.h"
#include "customers/customer_mgr.h"
#include "drive/autoplay.h"
#include "drive/stopwatch.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/inspect.h"
#include "engine/world/scenes.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "staff/staff_behaviour.h"
#include "staff/staff_controller.h"

namespace drive {
namespace {

/// What each is doing, by the name of their figure.
Json StaffAtWork(const staff::StaffController& controller) {
    Json activities = Json::object();
    for (const auto& [id, agent] : controller.staffsDic) activities[agent->node->name] = agent->Activity();
    return activities;
}

}  // namespace

void ReportTree(Json& reply) {
    // Made an array at once, so that a screen with nothing visible reports an empty list and not
    // null.
    Json& nodes = reply["nodes"] = Json::array();
    for (const ShownNode& shown : VisibleInterfaceNodes()) {
        const Rect& rect = shown.rect;
        // The engine counts y from the bottom, so the box's top is the screen height less the
        // rectangle's upper edge: on a screen 1280 high, one from 100 to 300 starts at 980 and is
        // 200 high.
        const glm::ivec4 box = glm::round(Vec4(rect.min.x, Screen::Height() - rect.max.y, rect.Size()));
        const Handle<Text> label = shown.node->Get<Text>();
        nodes.push_back({{"path", shown.node->Path()},
                         {"rect", {box.x, box.y, box.z, box.w}},
                         {"text", label ? label->GetText() : ""},
                         {"clipped", label && label->IsClipped()}});
    }
}

void ReportState(Json& reply) {
    reply["scene"] = Scenes().Current();
    if (const auto panels = framework::UIPanelManager::Existing()) reply["panels"] = panels->ShowingNames();
    if (const auto& record = framework::PlayerDataMgr::g_playerData) {
        const economy::ItemPropsManager& wallet = economy::Wallet();
        reply["chapter"] = record->curChapterID;
        // Sent as text, because a big integer may not fit a JSON reader's numbers.
        reply["coins"] = wallet.GetItemNum(economy::CurrencyType::Coin).ToString();
        reply["diamonds"] = wallet.GetItemNum(economy::CurrencyType::Diamond).ToString();
        reply["rating"] = wallet.StarNum();
        reply["tutorialDone"] = screens::GuideMgr::Instance().IsEndGuide();
        const auto mission = screens::MissionMgr::Instance().tableData;
        // An empty Json is null, which tells the reader there is no current mission.
        reply["mission"] = mission ? Json(mission->ID) : Json();
        reply["missionsDone"] = ChaptersWithEveryMissionDone();
        reply["bought"] = IsEverythingBought();
        const auto crowd = customers::CustomerMgr::Instance;
        reply["customers"] = crowd ? crowd->GetNCNum() : 0;
        reply["spawned"] = customers::CustomerMgr::Shared().spawned;
        reply["lost"] = customers::CustomerLogic::outFlowCusNum();
    }
    if (const auto controller = staff::StaffController::Instance) reply["staff"] = StaffAtWork(*controller);
    reply["faults"] = Faults();
}

void ReportProfile(Driver& driver, double seconds, Json& reply) {
    // The first picture decodes textures and fills the glyph pages, which is no part of a steady frame.
    driver.Draw();

    // At least one frame, even for zero seconds, so the averages never divide by zero and back()
    // has an element.
    std::vector<double> updates(std::max(1, RoundHalfEven(seconds / Driver::kStep)));
    double drawListMs = 0;
    int drawCalls = 0;
    for (double& milliseconds : updates) {
        // Only the update is inside the timing; the drawing after it is measured by Draw.
        milliseconds = MillisecondsFor([&] { driver.Frames(1); });
        const FrameStats stats = driver.Draw();
        drawListMs += stats.drawListMs;
        drawCalls = std::max(drawCalls, stats.drawCalls);
    }
    // The percentile and the maximum below are read by position, so they need this order.
    std::ranges::sort(updates);
    reply["updateMs"] = std::accumulate(updates.begin(), updates.end(), 0.0) / updates.size();
    // The index rounds down: ten seconds make 600 updates, and 599 * 99 / 100 picks index 593. A
    // single update gives index 0.
    reply["updateP99Ms"] = updates[(updates.size() - 1) * 99 / 100];
    reply["updateMaxMs"] = updates.back();
    // The draw list's time is an average over the frames, whereas the draw calls are the most seen
    // in one frame.
    reply["drawListMs"] = drawListMs / updates.size();
    reply["drawCalls"] = drawCalls;
}

}  // namespace drive
