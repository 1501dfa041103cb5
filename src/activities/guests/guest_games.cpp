/*
 * Plays the dancer's and the magician's games. An item takes the press, updates itself and calls
 * back into its panel, which keeps the round's state, makes the guest's move at random and judges
 * the result. The result goes to the role dialogue, which must be open before its last word can be
 * set. The board panel also raises the events that follow a win or a loss, while the card panel
 * leaves the guest's departure to the dialogue's button.
 */
#include "activities/guests/guest_games.h"

#include "activities/guests/role_dialogue_panel.h"
#include "config/tables/activities.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"

namespace activities {
namespace {

constexpr int kCells = 9;
constexpr int kMagicianRow = 3;
constexpr int kVipSeconds = 3;

// ShowPanel goes without a payload, so the dialogue keeps the guest it last showed. Its OnShow
// puts up the greeting and two buttons, so the last word has to come afterwards to replace them.
void ShowLastWord(bool won) {
    UIMgr::ShowPanel<RoleDialoguePanel>();
    if (const auto dialogue = UIMgr::GetUI<RoleDialoguePanel>()) {
        won ? dialogue->ShowVictoryDialogue() : dialogue->ShowFailDialogue();
    }
}

bool Holds(const std::vector<int>& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

void DancingGirlGameItem::Bind(Fields& fields) {
    BIND(selectBtn, meObj, otherObj);
}

void DancingGirlGameItem::OnWake() {
    selectBtn->onClick.Add(this, &DancingGirlGameItem::SelectedBtnClick);
}

void DancingGirlGameItem::SelectedBtnClick() {
    if (type != kEmpty) return;
    type = kPlayer;
    UpdateUIType();
    PlaySound("d_guests_d_select");
    if (action) action(index);
}

void DancingGirlGameItem::UpdateUIType() {
    meObj->SetActive(type == kPlayer);
    otherObj->SetActive(type == kDancer);
    selectBtn->SetInteractable(type == kEmpty);
}

void DancingGirlGamePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(dGItemList, closeBtn, title, grid);
}

void DancingGirlGamePanel::OnInit() {
    closeBtn->onClick.Add(this, [this] { Close(); });
}

// Each opening starts a fresh board. Item i becomes cell i, so the items must be listed row by
// row: item 5 is row 1, column 2.
void DancingGirlGamePanel::OnShow(const PanelPayload& payload) {
    if (const auto data = payload.As<DancingGirlGamePanelData>()) mHashCode = data->mHashCode;
    meUserGridList.clear();
    otherUserGridList.clear();
    state = {};
    for (std::size_t i = 0; i < dGItemList.size(); ++i) {
        DancingGirlGameItem& cell = *dGItemList[i];
        cell.index = static_cast<int>(i);
        cell.type = DancingGirlGameItem::kEmpty;
        cell.action = [this](int index) { OnClickGridHandle(index); };
        cell.UpdateUIType();
    }
}

int DancingGirlGamePanel::CheckGrid(const Board& s) {
    // The test against 0 keeps empty cells from counting as a line: three 2s give 2, but three 0s
    // give 0.
    const auto line = [](int a, int b, int c) { return a != 0 && a == b && b == c ? a : 0; };
    for (int row = 0; row < 3; ++row) {
        if (const int mark = line(s[row][0], s[row][1], s[row][2])) return mark;
    }
    for (int column = 0; column < 3; ++column) {
        if (const int mark = line(s[0][column], s[1][column], s[2][column])) return mark;
    }
    if (const int mark = line(s[0][0], s[1][1], s[2][2])) return mark;
    return line(s[0][2], s[1][1], s[2][0]);
}

// Plays one round: the player's mark and a check, then the dancer's reply and a check. The board
// serves the line test and the two lists serve the search for free cells, so each move must be
// written to both.
void DancingGirlGamePanel::OnClickGridHandle(int index) {
    state[index / 3][index % 3] = DancingGirlGameItem::kPlayer;
    if (Holds(meUserGridList, index)) {
        LogInfo("string str" + std::to_string(index));
    } else {
        meUserGridList.push_back(index);
    }
    if (CheckGrid(state) == DancingGirlGameItem::kPlayer) return End(true);

    // After the player's successive moves 8, 6, 4, 2 and then 0 cells are free, so the size test
    // below ends only a full board. A line made by the ninth mark has already won above.
    std::vector<int> free;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!Holds(meUserGridList, cell) && !Holds(otherUserGridList, cell)) free.push_back(cell);
    }
    // The player moves first, so a full board comes on the dancer's turn: a draw is lost.
    if (free.size() < 2) return End(false);
    const int chosen = Random::Pick(free);
    if (isDebug) LogInfo("  index: " + std::to_string(chosen) + "  data " + std::to_string(free.size()));
    if (static_cast<std::size_t>(chosen) < dGItemList.size()) {
        dGItemList[chosen]->type = DancingGirlGameItem::kDancer;
        dGItemList[chosen]->UpdateUIType();
    }
    state[chosen / 3][chosen % 3] = DancingGirlGameItem::kDancer;
    if (Holds(otherUserGridList, chosen)) {
        LogInfo("AddOtherUseGrid " + std::to_string(chosen));
    } else {
        otherUserGridList.push_back(chosen);
    }
    if (CheckGrid(state) == DancingGirlGameItem::kDancer) End(false);
}

// The dialogue opens before the events go out, because its OnShow closes at once if the guest's
// lease is already empty. A loss sends the dancer away from here, so the dialogue's button need
// not; a win raises DancingPlayAction instead.
void DancingGirlGamePanel::End(bool won) {
    PlaySound(won ? "d_guests_d_win" : "d_guests_d_lose");
    ShowLastWord(won);
    Close();
    if (won) {
        Events().TriggerEvent(EventKey::FastCreateCnInTime, kVipSeconds);
        Events().TriggerEvent(EventKey::DancingPlayAction, mHashCode);
    } else {
        Events().TriggerEvent(EventKey::SpeRoleLeave, mHashCode);
    }
}

void MagicGameItem::Bind(Fields& fields) {
    BIND(backBtn, frontBg, frontIcon);
}

void MagicGameItem::OnWake() {
    backBtn->onClick.Add(this, &MagicGameItem::OnClick);
}

void MagicGameItem::StopTurning() {
    KillTweens(backBtn->node);
    KillTweens(frontBg);
}

void MagicGameItem::InitData(int itemIndex, int itemValue, AssetRef<Sprite> sprite) {
    index = itemIndex;
    value = itemValue;
    StopTurning();
    backBtn->node->SetActive(true);
    backBtn->node->SetLocalEuler(Vec3(0));
    frontBg->SetLocalEuler({0, -90, 0});
    if (sprite) frontIcon->SetSprite(sprite);
}

// Turns the card in two halves of kTurn each: the back goes from 0 to 90 degrees, then the front
// from edge-on at -90 to 0, so act is called after about one second. The mask raised here stays up
// until TurnBrandHandle has two values.
void MagicGameItem::OnClick() {
    UICommonUtil::SetMaskShow(true);
    PlaySound("d_guests_m_select");
    tween::RotateLocal(backBtn->node, {0, 90, 0}, kTurn).SetEase(Ease::Linear).OnComplete([this] {
        tween::RotateLocal(frontBg, Vec3(0), kTurn).SetEase(Ease::Linear).OnComplete([this] {
            backBtn->node->SetActive(false);
            if (act) act(index, value);
        });
    });
}

void MagicGamePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(magicGameItemList, spriteList, close_btn, title_text, grid);
}

void MagicGamePanel::OnInit() {
    close_btn->onClick.Add(this, [this] { Close(); });
}

void MagicGamePanel::OnShow(const PanelPayload& payload) {
    // Here rather than once, as the language may have changed since.
    if (const auto row = config::CustomerSpecial_DataBase::GetPropertyByID(kMagicianRow))
        title_text->SetText(LanguageMgr::GetTranstion(row->titleText));
    if (const auto data = payload.As<MagicGamePanelData>()) mHashCode = data->mHashCode;
    for (std::size_t i = 0; i < magicGameItemList.size(); ++i) {
        // Each card is dealt on its own, so values can repeat. Showing a 9 takes ten entries in
        // spriteList; with a shorter list the card keeps its former sprite.
        const int value = Random::Closed(1, 9);
        const AssetRef<Sprite> face = static_cast<std::size_t>(value) < spriteList.size() ? spriteList[value] : nullptr;
        magicGameItemList[i]->InitData(static_cast<int>(i), value, face);
        magicGameItemList[i]->act = [this](int index, int value) { TurnBrandHandle(index, value); };
    }
    turnBrandList.clear();
}

void MagicGamePanel::OnHide() {
    for (const Handle<MagicGameItem>& card : magicGameItemList) card->StopTurning();
    UICommonUtil::SetMaskShow(false);
}

void MagicGamePanel::TurnBrandHandle(int index, int value) {
    turnBrandList.push_back(value);
    if (turnBrandList.size() == 1) {
        const int cards = static_cast<int>(magicGameItemList.size());
        if (cards < 2) return;
        // Draws again until it differs from the player's card, which would never end with a single
        // card, hence the check above. With three cards and index 1 it yields 0 or 2.
        int other = index;
        while (other == index) other = Random::HalfOpen(0, cards);
        if (isDebug) LogInfo("magician turns " + std::to_string(other));
        magicGameItemList[other]->OnClick();
        return;
    }
    if (turnBrandList.size() != 2) return;
    UICommonUtil::SetMaskShow(false);
    // A tie goes to the player.
    const bool won = turnBrandList[0] >= turnBrandList[1];
    PlaySound(won ? "d_guests_m_win" : "d_guests_m_lose");
    // No event is raised here: the magician leaves when the dialogue's middle button is pressed.
    ShowLastWord(won);
    Close();
}

}  // namespace activities
