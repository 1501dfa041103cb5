/*
 * Fills a dialog from its payload and runs one of the payload's actions when a button is pressed.
 * The click handlers are added once, in OnInit, and name a member of ComDialogPanelData, so
 * RunChoice takes the action from whichever payload is current at the press.
 */
#include "framework/panels/com_dialog_panel.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"

namespace framework {

void ComDialogPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Icon_img, left_btn, right_btn, middle_btn, left_text, righ_text, middle_text, content_text, Title_Text);
}

void ComDialogPanel::OnInit() {
    left_btn->onClick.Add(this, [this] { RunChoice(&ComDialogPanelData::leftFun); });
    for (const Handle<Button>& button : {right_btn, middle_btn}) {
        button->onClick.Add(this, [this] { RunChoice(&ComDialogPanelData::rightFun); });
    }
}

void ComDialogPanel::OnShow(const PanelPayload& payload) {
    left_text->SetText(LanguageMgr::GetTranstion(1, 13));
    righ_text->SetText(LanguageMgr::GetTranstion(1, 12));
    middle_text->SetText(LanguageMgr::GetTranstion(1, 8));

    payload.StoreIn(mPanelData);
    if (!mPanelData) return;
    if (mPanelData->type == 0) {
        left_btn->node->SetActive(true);
        right_btn->node->SetActive(true);
        middle_btn->node->SetActive(false);
    }
    // An empty title, text or path leaves in place what the dialog already holds.
    if (!mPanelData->title.empty()) Title_Text->SetText(mPanelData->title);
    if (!mPanelData->content.empty()) content_text->SetText(mPanelData->content);
    if (!mPanelData->imagePath.empty()) {
        Icon_img->SetSprite(AssetMgr::Instance().LoadTexture("TestTexture", mPanelData->imagePath));
    }
    // Judged by the sprite itself, so the icon also hides when a load gives none.
    Icon_img->node->SetActive(Icon_img->GetSprite() != nullptr);
}

void ComDialogPanel::RunChoice(Action ComDialogPanelData::*choice) {
    // Held here, since the action may show the dialog again with another payload.
    const std::shared_ptr<ComDialogPanelData> data = mPanelData;
    // With no payload, or an empty action, the press does nothing.
    if (data && *data.*choice) (*data.*choice)();
}

}  // namespace framework
