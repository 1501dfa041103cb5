/*
 * Shows one tutorial line at a time, either typed into the dialogue box beside its speaker or put
 * at once into the caption. BindData picks the layout and ShowText starts the typing. The end of
 * typing and a tap on fastBtn both lead to FastBtnClick, which shows the full line and, in
 * automatic mode, starts the countdown after which OnUpdate presses nextBtn.
 */
#include "screens/main/tutorial/guide_dialog_node.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"

namespace screens {
namespace {

/// Excited, troubled and smiling.
constexpr std::array moodAniName{"jidong", "kunao", "weixiao"};
// Shares its index with moodAniName, so both must keep the same order.
constexpr std::array musicEffName{"d_cici_happy", "d_cici_sad", "d_cici_smile"};
constexpr float kTypingSeconds = 2, kAutoNextSeconds = 2, kEntranceSeconds = 0.3f;

void PopUp(Handle<Node> node) {
    // An older scale tween would otherwise keep writing to the scale alongside the new one.
    KillTweens(node);
    node->SetLocalScale(0.6f);
    tween::Scale(node, 1, kEntranceSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void GuideDialogNode::Bind(Fields& fields) {
    BIND(dialogTxt, fwyTxt, xxNameTxt, fastBtn, nextBtn, enterBtn);
    BIND(xixiObj, xxIconObj, xixiTap, manObj, manTap, sg, qtOjb, fuyObj);
}

void GuideDialogNode::OnStart() {
    fastBtn->onClick.Add(this, &GuideDialogNode::FastBtnClick);
    nextBtn->onClick.Add(this, &GuideDialogNode::NextBtnClick);
}

void GuideDialogNode::BindData(std::string text, int posIndex, int expressionIndex) {
    const bool isHost = posIndex == GuideRole::kHost, isUncle = posIndex == GuideRole::kUncle;
    // True only when the speaker has changed, so consecutive lines by one speaker make a single
    // entrance.
    const bool isEntrance = std::exchange(speaker, posIndex) != posIndex;
    contentStr = std::move(text);
    xxNameTxt->SetText(LanguageMgr::GetTranstion(37, 1));
    qtOjb->SetActive(isHost || isUncle);
    fuyObj->SetActive(posIndex == GuideRole::kCaption);
    if (fuyObj->IsActive()) {
        curTxt = fwyTxt;
        curTxt->SetText(contentStr);
        PopUp(fuyObj);
    }
    // A caption is complete at this point; only the dialogue box goes on to typing.
    if (!qtOjb->IsActive()) return;

    curTxt = dialogTxt;
    xixiTap->SetActive(isHost);
    xixiObj->SetActive(isHost && expressionIndex != -1);
    xxIconObj->SetActive(isHost && expressionIndex == -1);
    manObj->SetActive(isUncle);
    manTap->SetActive(isUncle);
    if (xixiObj->IsActive()) ShowHost(expressionIndex);
    if (isEntrance) PopUp(isHost ? xixiObj : manObj);
    ShowText();
}

void GuideDialogNode::ShowHost(int expressionIndex) {
    // An index outside 0 to 2 throws here, before the unchecked lookups below.
    sg->Play(moodAniName.at(expressionIndex), false);
    LogInfo(fmt::format("Play cici  MusicEff [ {} ]", musicEffName[expressionIndex]));
    MusicMgr::Instance().PlayMusicEff(musicEffName[expressionIndex], MusicMgr::Instance().characterVoiceAudioSource);
}

void GuideDialogNode::ShowText() {
    fastBtn->node->SetActive(true);
    enterBtn->SetActive(false);
    curTxt->SetText("");
    typing.Kill();
    typing = tween::Type(curTxt, contentStr, kTypingSeconds).OnComplete([this] { ShowAllEnd(); });
}

void GuideDialogNode::FastBtnClick() {
    typing.Kill();
    fastBtn->node->SetActive(false);
    enterBtn->SetActive(true);
    // A tap can come halfway through the typing, so the whole line is written again.
    if (curTxt) curTxt->SetText(contentStr);
    timer = 0;
    isAutoNext = GuideMgr::Instance().isOpenAutoGuide;
}

void GuideDialogNode::OnUpdate() {
    if (!isAutoNext) return;
    timer += Time::Delta();
    // NextBtnClick also listens to this button and clears isAutoNext, which ends the countdown.
    if (timer >= kAutoNextSeconds) nextBtn->Submit();
}

void GuideDialogNode::NextBtnClick() {
    isAutoNext = false;
    timer = 0;
}

void GuideDialogNode::OnDisable() {
    typing.Kill();
    NextBtnClick();
}

}  // namespace screens
