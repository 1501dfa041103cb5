// For fixtures that tap through the restaurant: nothing pops up to announce itself over what a test taps.
#pragma once

#include <climits>

#include "config/tables/activities.h"
#include "customers/catalogue/customer_logic.h"
#include "devtools/m_debug_mgr.h"
#include "framework/base/event_manager.h"

namespace drive {

/// Couples never fall for each other (so no bonus changes a price either), every guest counts as met, and new customers
/// come unannounced; the guests again in each chapter entered. Lasts until the game is launched again.
inline void KeepPopUpsAway(engine::Object& owner) {
    for (auto* rows : {&config::LoveMap_1_Data::DataArray(), &config::LoveMap_2_Data::DataArray()}) {
        for (auto& row : *rows) row.moodValue = INT_MAX;
    }
    const auto meetGuests = [] {
        for (const auto& guest : config::CustomerSpecial_DataBase::All()) customers::CustomerLogic::AddCsId(guest.ID);
    };
    meetGuests();
    framework::Events().RegisterEvent(framework::EventKey::ChapterChange, &owner,
                                      [meetGuests](const framework::Payload&) { meetGuests(); });
    devtools::Switches().TestLoveMapTag = true;
}

}  // namespace drive
