/*
 * Sets progress directly in the game's managers instead of playing for it. PrepareSave starts a
 * game, ends the tutorial, enters the chapter and only then builds it up as far as asked.
 */
#include "drive/head_start.h"

#include "drive/driver.h"
#include "economy/builds/build_mgr.h"
#include "economy/purchases/purchases.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace drive {

using namespace economy;

namespace {

/// Always the cheapest thing next, much as a player would.
void BuildHalf() {
    constexpr int kStalls = 7;
    while (BuildMgr::GetAllUnlockStallNum() < kStalls) {
        // Listed afresh on each pass, since a purchase can change what is on offer.
        std::vector<Purchase> offers = AllPurchases();
        std::erase_if(offers, [](const Purchase& offer) {
            // Keeps coin offers that are open or held back only by rating; those behind another
            // kind of closed gate are dropped.
            return offer.currency != CurrencyType::Coin || !(offer.gate.isOpen || offer.gate.kind == Gate::Rating);
        });
        if (offers.empty()) Fail("there is nothing left to buy");
        std::ranges::min_element(offers, std::less(), &Purchase::price)->Grant();
    }
}

}  // namespace

void SkipTutorial() {
    screens::GuideMgr& guide = screens::GuideMgr::Instance();
    if (guide.isGuideIng) guide.RemoveGuide();
    guide.curGuideId = screens::GuideMgr::kLastOpeningGuide + 1;
    guide.isCloseGuide = true;
    guide.SaveData();
    PlayerDataMgr::Record().isFirstEnterGame = false;
}

void PrepareSave(app::GameOptions options, int chapter, Built built) {
    options.scene = "Workbench";
    // Not used by name again, but it must live to the end: the calls below work on the game it
    // runs.
    const Driver game(options);
    SkipTutorial();
    SceneChangeMgr::Instance().EnterWithoutScene(chapter);
    if (built == Built::Half) BuildHalf();
    if (built == Built::Full) FillRestaurant();
}

}  // namespace drive
