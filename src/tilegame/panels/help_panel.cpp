/*
 * Plays one looping demonstration at a time, with sounds timed to it. A tap on a tab lights it,
 * starts its clip and stores a soundtrack factory; each completed loop then calls the factory
 * again, so that sound and picture start together. The game stays paused from OnShow to OnHide.
 */
#include "tilegame/panels/help_panel.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "tilegame/board/cube_props.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {
namespace {

constexpr float kDemoSpeed = 0.8f;
// In seconds of the clips.
constexpr float kMatchGaps[] = {0.6f, 0.9f, 0.9f};
// At demo speed these are waits of 0.625 and 0.25 seconds.
constexpr float kHintAt = 0.5f, kOtherToolsAt = 0.2f;

void ShowTab(Handle<Button> tab, bool highlighted) {
    tab->node->Child(0)->SetActive(highlighted);
    tab->node->Child(1)->SetActive(!highlighted);
    tab->node->Get<Image>()->SetAlpha(highlighted ? 1 : 0);
}

}  // namespace

void HelpPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(skeletonAnim_obj, HelpCloseBtn_btn, play_btn, help_btn, magic_btn, reset_btn);
}

void HelpPanel::OnInit() {
    sg = skeletonAnim_obj->Get<PanelSkeleton>();
    sg->onComplete.Add(this, [this](std::string_view) { PlayMusicEff(); });
    HelpCloseBtn_btn->onClick.Add(this, [this] { Close(); });
    AddTab(play_btn, "play", [this] { return PlayMusic(); });
    AddTab(help_btn, "help", [this] { return OtherMusic(kHint, kHintAt); });
    AddTab(magic_btn, "magic", [this] { return OtherMusic(kAutoClear, kOtherToolsAt); });
    AddTab(reset_btn, "reset", [this] { return OtherMusic(kShuffle, kOtherToolsAt); });
}

void HelpPanel::AddTab(Handle<Button> tab, std::string animName, Soundtrack sounds) {
    Wire(tab, [=, this] {
        PlayAnim(tab, animName);
        // Stored before PlayMusicEff, which would otherwise start the sounds of the previous tab.
        soundtrack = sounds;
        PlayMusicEff();
    });
}

void HelpPanel::OnShow(const PanelPayload&) {
    CubeGameMgr::Instance().isPause = true;
    // Goes through the tab's own click handler, so opening the panel lights the tab and starts
    // clip and sounds just as a tap does.
    play_btn->Submit();
}

void HelpPanel::OnHide() {
    sounding.Stop();
    sg->Clear();
    lastBtnDark();
    CubeGameMgr::Instance().isPause = false;
}

void HelpPanel::PlayAnim(Handle<Button> btn, std::string_view animName) {
    lastBtnDark();
    ColorHighLight(btn);
    sg->speed = kDemoSpeed;
    sg->Play(animName, true);
}

void HelpPanel::ColorHighLight(Handle<Button> btn) {
    ShowTab(btn, true);
    lastHighLightBtn = btn;
}

void HelpPanel::lastBtnDark() {
    // Empty until a tab has been lit for the first time.
    if (lastHighLightBtn) ShowTab(lastHighLightBtn, false);
}

void HelpPanel::PlayMusicEff() {
    // Stops what is left of the previous run, or two soundtracks would overlap after a change of
    // tab.
    sounding.Stop();
    if (soundtrack) sounding = Run(soundtrack());
}

Routine HelpPanel::PlayMusic() {
    // The gaps add up: the three sounds come 0.75, 1.875 and 3 seconds into the loop.
    for (const float gap : kMatchGaps) {
        co_await Seconds(gap / kDemoSpeed);
        PlaySound(CubeGameMgr::GetRandomClearEff());
    }
}

Routine HelpPanel::OtherMusic(int tool, float interval) {
    co_await Seconds(interval / kDemoSpeed);
    PlaySound(ToolSound(tool));
}

}  // namespace tilegame
