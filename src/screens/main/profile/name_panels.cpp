/*
 * Runs the dialogs in which a name is typed or drawn at random. Propose puts a name in the field,
 * NameLimit resets the field's limit as the text changes, and Ensure hands the text to the derived
 * panel's Accept once RobotDataMgr has raised no objection. A rename takes its payment before the
 * name is stored, then raises UpdatePlayerInfo so that open panels redraw.
 */
#include "screens/main/profile/name_panels.h"

#include "config/tables/chapters.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/random.h"
#include "engine/text/input_field.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/game_com_setting.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace screens {

using economy::CurrencyType;
using economy::Wallet;

namespace {

constexpr int kMostWeight = 10;

/// By its first byte in UTF-8; 0 for the bytes that follow.
int CheckNameLength(unsigned char byte) {
    // An accented Latin letter weighs 2 just as an ideograph does, since its first byte is also
    // 0xc0 or above.
    return byte < 0x80 ? 1 : byte >= 0xc0 ? 2 : 0;
}

}  // namespace

void NamePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(ensure_btn, random_btn, field);
}

void NamePanel::OnInit() {
    ensure_btn->onClick.Add(this, &NamePanel::Ensure);
    random_btn->onClick.Add(this, [this] { RandomName(); });
    field->onValueChanged.Add(this, &NamePanel::NameLimit);
}

void NamePanel::Propose(std::string_view name) {
    // The byte count is at least the character count, so min(count, held) in NameLimit comes out
    // as count and the name is not cut.
    held = static_cast<int>(name.size());
    field->SetCharacterLimit(0);
    field->SetText(name);
    NameLimit(field->GetText());
}

// Weighs the text but sets the limit in characters. Five wide ones weigh 10 and fix the limit at
// 5. A proposed name of 12 narrow ones keeps 12, and when one is deleted the limit follows down to
// 11.
void NamePanel::NameLimit(const std::string& text) {
    int count = 0, fitting = 0, weight = 0;
    for (const char byte : text) {
        const int more = CheckNameLength(byte);
        if (more == 0) continue;
        ++count;
        // Tested before the weight is added, so nine narrow characters and a wide one still fit,
        // at weight 11.
        if (weight < kMostWeight) ++fitting;
        weight += more;
    }
    // An input method hands over a whole word at once, which may not all fit.
    held = std::max(fitting, std::min(count, held));
    field->SetCharacterLimit(weight < kMostWeight ? kMostWeight : held);
}

void NamePanel::Ensure() {
    // A second tap while the panel is closing would otherwise accept, and on a rename pay, again.
    if (IsHiding()) return;
    const std::string name = field->GetText();
    if (RobotDataMgr::Instance().CheckPlayerName(name)) return TipCommonTool::Instance().ShowTip(3, 5);
    if (RobotDataMgr::NameRegulation(name)) return TipCommonTool::Instance().ShowTip(3, 7);
    Accept(name);
}

void InitNamePanel::OnShow(const PanelPayload&) {
    // Comes first because RandomName reads the language from the record.
    PlayerDataMgr::Record().language = GameComSetting::Instance().languageIndex;
    RobotDataMgr::Instance().InitRobotNameList();
    RandomName();
}

void InitNamePanel::RandomName() {
    Propose(DefaultNameOf(Random::Pick(config::DefaultName_DataBase::All()), PlayerDataMgr::Record().language));
}

void InitNamePanel::Accept(const std::string& name) {
    PlayerDataMgr::Record().playerInfo->name = name;
    PlayerDataMgr::Record().isFirstName = false;
    Close();
}

void PlayerRenamePanel::Bind(Fields& fields) {
    NamePanel::Bind(fields);
    BIND(diamondCount_text);
}

void PlayerRenamePanel::OnShow(const PanelPayload&) {
    const std::string name = PlayerDataMgr::Record().playerInfo->name.value_or("");
    Propose(name);
    // Tags are off so that markup typed into a name shows as plain characters.
    field->placeholder->SetTags(false);
    field->placeholder->SetText(name);
    ShowPrice();
    RobotDataMgr::Instance().InitRobotNameList();
}

void PlayerRenamePanel::ShowPrice() {
    diamondCount_text->SetText(FormatNumber(kDiamonds));
    ensure_btn->SetInteractable(Wallet().GetItemNum(CurrencyType::Diamond) >= kDiamonds);
}

void PlayerRenamePanel::RandomName() {
    const std::vector<std::string>& names = RobotDataMgr::Instance().FreeNames();
    if (!names.empty()) Propose(Random::Pick(names));
}

void PlayerRenamePanel::Accept(const std::string& name) {
    // If the payment fails, the name stays as it was and the panel stays open.
    if (!Wallet().CoseItem(CurrencyType::Diamond, kDiamonds)) return;
    PlayerDataMgr::Record().playerInfo->name = name;
    Events().TriggerEvent(EventKey::UpdatePlayerInfo);
    Close();
    ShowPrice();
}

}  // namespace screens
