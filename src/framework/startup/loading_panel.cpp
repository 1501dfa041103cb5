/*
 * Shows the loading screen while a chapter's scene is prepared, then finishes the entry and closes
 * itself. OnShow picks one of the two looks and runs Progress on that look's bar. Progress holds
 * the prepared scene back until the bar is full, while LoadAhead reads templates beside it, and
 * then calls ChangeScene, lets the templates go and clears isLoading. The bar follows its own
 * random timer and doesn't measure the load.
 */
#include "framework/startup/loading_panel.h"

#include "config/tables/chapters.h"
#include "devtools/m_debug_mgr.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/scenes.h"
#include "engine/world/template.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {
namespace {

constexpr float kStepSeconds = 0.05f;
constexpr float kFullBarSeconds = 0.3f;
/// Aiming past the end makes the bar arrive instead of creeping up on it.
constexpr float kAim = 1.1f;

}  // namespace

void LoadingPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(initObj, bgNode, progress, progress_text);
    BIND(changeChapterObj, bgNode2, progress2, icon_img, changeChapterBg, themeName_Text, tip_Text, bgSprites);
}

void LoadingPanel::OnShow(const PanelPayload& payload) {
    payload.StoreIn(mPanelData);
    if (!mPanelData) Fail("the loading screen was shown without a chapter");
    const int chapter = mPanelData->chapter;
    isChangeChapter = mPanelData->isChangeChapter;

    initObj->SetActive(!isChangeChapter);
    changeChapterObj->SetActive(isChangeChapter);
    if (isChangeChapter) ShowChapter(chapter);
    Run(isChangeChapter ? Progress(chapter, progress2, bgNode2) : Progress(chapter, progress, bgNode));
    devtools::ComLog("章节 {0}", chapter);
}

void LoadingPanel::ShowChapter(int chapter) {
    const auto row = config::Map_DataBase::GetPropertyByID(chapter);
    themeName_Text->SetText(LanguageMgr::GetTranstion(row->MapName));
    tip_Text->SetText(LanguageMgr::GetTranstion(row->MapInfo));
    icon_img->SetSprite(AssetMgr::Instance().LoadTexture("Map", row->MapIcon));
    // Chapter 1 takes the first sprite, and at throws for a chapter that has none.
    changeChapterBg->SetSprite(bgSprites.at(chapter - 1));
}

Routine LoadingPanel::Progress(int chapter, Handle<Image> curProgress, Handle<Node> curBg) {
    UICommonUtil::SetBGScaler(curBg);
    curProgress->SetFill(0);
    progress_text->SetText("0.00");
    SceneChangeMgr::Instance().isLoading = true;

    const std::shared_ptr<SceneLoad> load = Scenes().Prepare(Format("Main{0}", chapter));
    load->allowActivation = false;
    isReadingAhead = true;
    Run(LoadAhead());
    for (float timer = 0; curProgress->Fill() < 1;) {
        timer += Random::Real(0, 0.02f);
        // Each step covers a growing share of the way to kAim: with the bar at 0.6 and the timer
        // at 0.2 it goes to 0.7.
        curProgress->SetFill(Lerp(curProgress->Fill(), kAim, Clamp01(timer)));
        if (!isChangeChapter) progress_text->SetText(FormatNumber(curProgress->Fill(), "P2"));
        if (curProgress->Fill() >= 1) {
            co_await Seconds(kFullBarSeconds);
            // Only now may the scene come in, so the player sees a full bar for a moment even if
            // the loading was done long before.
            load->allowActivation = true;
        }
        co_await Seconds(kStepSeconds);
    }
    while (!load->isDone) co_await NextFrame();

    // Whatever goes wrong in there, the player mustn't be left looking at this screen.
    Guarded([&] { SceneChangeMgr::Instance().ChangeScene(chapter); });
    isReadingAhead = false;
    for (const std::string& name : std::exchange(loadedAhead, {})) AssetMgr::Instance().UnloadAsset(name);
    Close();
    // ChangeScene clears this too, but if it failed before that the flag would stay set and block
    // later changes of chapter.
    SceneChangeMgr::Instance().isLoading = false;
}

Routine LoadingPanel::LoadAhead() {
    // The chapter's managers are ready once the frame that began the entry is over.
    co_await NextFrame();
    for (const std::string& name : SceneChangeMgr::Instance().TemplatesMadeOnEntry()) {
        // A slow frame rate can bring the chapter in first; what is left is read as it is made.
        if (!isReadingAhead) break;
        if (AssetMgr::Instance().LoadAsset<Template>(name, name)) loadedAhead.push_back(name);
        // One template a frame spreads the reading out and lets the bar go on moving.
        co_await NextFrame();
    }
}

}  // namespace framework
