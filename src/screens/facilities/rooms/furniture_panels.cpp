/*
 * Lists the furniture of an area and shows the chosen piece's figures. FurniturePanel does the
 * shared work: ModelOf joins a build with its table figures, StateOf feeds the grid from them, and
 * ShowItem sends them through ShowComUI to ShowUnLockInfo. RepastPanel and ToiletPanel differ in
 * their top line, their scrolling and the field that SecondsOf reads, and RepastPanel adds a gift
 * box that follows the chosen piece. RapastDetailPanel fills a pop-up with text.
 */
#include "screens/facilities/rooms/furniture_panels.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/facilities/shell/offer_view.h"

namespace screens {

using namespace economy;

namespace {

/// A UIDataModel's `type` for the cleaners' corner, whose `count` is a percentage.
constexpr int kSpeedsCleaners = 3;
// A maxLevel with this value marks a piece whose real top level is in the table of special
// decorations.
constexpr int kShowpiece = -1;

std::string TopTextByAreaId(int areaId) {
    switch (areaId) {
        case APPConst::ptAreaId: return LanguageMgr::GetTranstion(17, 6);
        case APPConst::eLAreaId: return LanguageMgr::GetTranstion(17, 7);
        case APPConst::ltAreaId: return LanguageMgr::GetTranstion(17, 8);
        // Areas other than these three get an empty line.
        default: return {};
    }
}

std::string SpacedParagraphs(std::string_view text) {
    std::string spaced;
    // Line breaks go in twice and other characters once, which leaves a blank line between
    // paragraphs. Going byte by byte keeps UTF-8 text whole, since no part of a longer character
    // equals a line break.
    for (const char each : text) spaced.append(each == '\n' ? 2 : 1, each);
    return spaced;
}

}  // namespace

void FurniturePanel::Bind(Fields& fields) {
    ItemListPanel::Bind(fields);
    BIND(curTableNum_text, mood_text, time_text, fee_text, time_obj, fee_obj);
}

Purchase FurniturePanel::OfferFor(int index) const {
    return FurnitureUpgrade(areaId, index);
}

UIDataModel FurniturePanel::ModelOf(int index) const {
    const BuildDataModel& item = *builds.at(index);
    // The model is looked up by the piece's position, which GetPosById works out from its place in
    // the list.
    return UIPanelComMgr::RowModel(
        {.id = item.id, .index = FacilityTables::GetPosById(index, areaId), .areaId = areaId}, item.level);
}

ItemState FurniturePanel::StateOf(int index) const {
    const BuildDataModel& item = *builds.at(index);
    const int maxLevel = ModelOf(index).maxLevel;
    // The special table is asked only for a showpiece, so the grid gets a real top level instead
    // of the -1 marker.
    return {.icon = BuildIcon(FacilityTables::GetRepast(item.id, item.level)->asset),
            .level = item.level,
            .maxLevel = maxLevel == kShowpiece ? FacilityTables::GetSpecialDecoration(item.id)->level : maxLevel,
            .badge = item.level};
}

void FurniturePanel::ShowItem() {
    ShowComUI(ModelOf(grid->Index()));
}

void FurniturePanel::ShowComUI(const UIDataModel& model) {
    // A showpiece gets no count, since its model holds only the marker; a piece at level 2 of 5
    // reads "2/5".
    curTableNum_text->SetText(model.maxLevel == kShowpiece ? "" : Format("{0}/{1}", Chosen().level, model.maxLevel));
    // The piece's type decides which block is seen: seconds for one that serves, a percentage for
    // the cleaners' corner, and neither for other types.
    time_obj->SetActive(model.type == UIDataModel::kServes);
    fee_obj->SetActive(model.type == kSpeedsCleaners);
    ShowUnLockInfo(model);
}

void FurniturePanel::ShowUnLockInfo(const UIDataModel& model) {
    const auto& row = *FacilityTables::GetRepast(Chosen().id, Chosen().level);
    ShowName(row.name, row.desc);
    mood_text->SetText(Figure("+{0}", "(+{0})", model.num2));
    time_text->SetText(Figure("{0}s", "(+{0}s)", SecondsOf(model)));
    // P0 multiplies by 100 as it prints, so the percentage is first brought down to a fraction.
    fee_text->SetText(FormatNumber(model.count / 100, "P0"));
    LogInfo(fmt::format("等待的时间：{}", model.time));
}

void FurniturePanel::Upgrade() {
    ItemListPanel::Upgrade();
    Highlight();
}

void RepastPanel::Bind(Fields& fields) {
    FurniturePanel::Bind(fields);
    BIND(text1_text, detailPanel);
}

std::optional<int> RepastPanel::TakePayload(const PanelPayload& payload) {
    // Hidden before the payload is read, so details left open earlier do not come back with the
    // panel.
    detailPanel->SetActive(false);
    return ListOf(payload, mPanelData);
}

void RepastPanel::InitInterface() {
    title1_text->SetText(LanguageMgr::GetTranstion(BuildAreaMgr::GetBpTable(areaId)->name));
    FurniturePanel::InitInterface();
}

void RepastPanel::OnFacilityPage() {
    // Choosing the same piece again redraws it. The list then goes back to its top, even if the
    // chosen piece is further down.
    grid->Choose(grid->Index());
    grid->ScrollToItem(0);
}

void RepastPanel::SwitchItem() {
    FurniturePanel::SwitchItem();
    // The gift box reads the chosen piece, so the base class has to switch first.
    SetGiftBox(false);
}

void RepastPanel::Upgrade() {
    FurniturePanel::Upgrade();
    // True marks a piece just upgraded; merely switching to one passes false.
    SetGiftBox(true);
}

void RepastPanel::UpdateTopInfo() {
    text1_text->SetText(TopTextByAreaId(areaId));
    value1_text->SetText(FormatNumber(Facilities().GetMatchSuccendRate(areaId), "P0"));
}

float RepastPanel::SecondsOf(const UIDataModel& model) const {
    // Dining pieces keep their seconds in `count`. The cleaners' corner has a percentage there,
    // but its time block is hidden.
    return model.count;
}

void RepastPanel::SetGiftBox(bool isReset) {
    const int index = grid->Index();
    // The benefit is found by build id and list index together, and the box is meant only for a
    // piece that serves.
    offer->SetGiftBox(BenefitModel::Here(Chosen().id, index), ModelOf(index).type == UIDataModel::kServes, isReset);
}

void RapastDetailPanel::Bind(Fields& fields) {
    DetailPopUp::Bind(fields);
    BIND(mainContent);
}

void RapastDetailPanel::OnEnable() {
    DetailPopUp::OnEnable();
    mainContent->SetText(SpacedParagraphs(LanguageMgr::GetTranstion(17, 4)));
}

std::optional<int> ToiletPanel::TakePayload(const PanelPayload& payload) {
    return ListOf(payload, mPanelData);
}

void ToiletPanel::OnFacilityPage() {
    ShowInView();
}

void ToiletPanel::ShowInView() {
    // Brings the chosen piece into view, where the dining panel returns to the top of its list.
    grid->ScrollToItem(grid->Index());
}

void ToiletPanel::UpdateTopInfo() {
    value1_text->SetText(PerMinute(UIPanelComMgr::GetAllTime(areaId)));
}

float ToiletPanel::SecondsOf(const UIDataModel& model) const {
    // Here the seconds are in `time`, not in `count` as for the dining pieces.
    return model.time;
}

}  // namespace screens
