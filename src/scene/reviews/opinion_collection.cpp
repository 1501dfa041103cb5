/*
 * Runs a window of two tabs, each with its own page and title. Opening the window and pressing a
 * tab both end in UpdatePage, which shows one page, refills it and colours the titles. `toggles`
 * and `objs` have to list the tabs in the same order, since one index serves both.
 */
#include "scene/reviews/opinion_collection.h"

#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "scene/reviews/opinion_page.h"
#include "screens/main/data/dining_hall_node.h"

namespace scene {
namespace {

constexpr Color kChosenOutline = Color::Hex(0xb26d1b), kOtherOutline = Color::Hex(0x978f80);

}  // namespace

void OpinionCollection::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(tag1_text, tag2_text, page, toggles, objs);
}

void OpinionCollection::OnInit() {
    InitToggle();
}

void OpinionCollection::InitToggle() {
    for (int index = 0; index < std::ssize(toggles); ++index) {
        toggles[index]->onValueChanged.Add(this, [this, index](bool isOn) { UpdatePage(isOn, index); });
    }
}

void OpinionCollection::OnShow(const PanelPayload& payload) {
    if (const auto data = payload.As<OpinionCollectionData>()) lastIndex = data->pageIndex;
    SetToggle(lastIndex);
    ComText();
    Events().TriggerEvent(EventKey::OnHidePartUI, true);
}

void OpinionCollection::OnHide() {
    Events().TriggerEvent(EventKey::OnHidePartUI, false);
}

// Turning a tab on reaches UpdatePage through the listener from InitToggle. A tab that is already
// on has no change to report, so its page is refilled directly.
void OpinionCollection::SetToggle(int index) {
    Toggle& tab = *toggles.at(index);
    tab.IsOn() ? UpdatePage(true, index) : tab.SetOn(true);
}

void OpinionCollection::ComText() {
    tag1_text->SetText(LanguageMgr::GetTranstion(12, 2));
    tag2_text->SetText(LanguageMgr::GetTranstion(15, 9));
}

void OpinionCollection::UpdatePage(bool isOn, int index) {
    if (!isOn) return;
    for (int i = 0; i < std::ssize(objs); ++i) objs[i]->SetActive(i == index);
    // OnShow has already set `lastIndex` to the tab it opens, so opening is silent. Going from tab
    // 0 to tab 1 compares 0 with 1, and sounds.
    if (std::exchange(lastIndex, index) != index) PlaySound("c_shop_tab");

    const bool showsReviews = index == OpinionCollectionData::kReviews;
    showsReviews ? page->InitPage() : objs.at(index)->Get<screens::DiningHallNode>()->InitPage();
    tag1_text->outlineColor = showsReviews ? kOtherOutline : kChosenOutline;
    tag2_text->outlineColor = showsReviews ? kChosenOutline : kOtherOutline;
}

}  // namespace scene
