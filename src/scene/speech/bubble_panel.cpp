/*
 * Turns remark events into bubbles and keeps those bubbles in a pool that grows on demand.
 * ShowBubble takes an idle bubble, ties it to the speaker and starts its words or picture; from
 * then on FollowAll moves it whenever the camera layer reports a follow. Bubbles go idle by
 * themselves when they fade, or all together through RecycleBubbles.
 */
#include "scene/speech/bubble_panel.h"

#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/speech/bubble.h"

namespace scene {
namespace {

constexpr float kPictureSeconds = 3, kTextSeconds = 5;

}  // namespace

void BubblePanel::OnInit() {
    bubblesObj = Node::Create("BubbleParent");
    ScreenToWorldMgr::Instance().AddChild(bubblesObj);
    // Behind the bubbles that can be tapped.
    bubblesObj->SetSiblingIndex(0);
    ScreenToWorldMgr::Instance().onFollow.Add(this, &BubblePanel::FollowAll);
    Events().RegisterEvent(EventKey::SendBubbleData, this, &BubblePanel::ShowBubble);
    Events().RegisterEvent(EventKey::RecycleAllCBBData, this, &BubblePanel::RecycleBubbles);
    // Words already said stay in the language they were said in, so they go with it.
    LanguageMgr::State().onLoaded.Add(this, [this] {
        for (const Handle<Bubble>& bubble : bubbles) {
            if (bubble->isUse() && bubble->txtParent->IsActive()) bubble->Free();
        }
    });
}

// A remark without a speaker is dropped, and so are words while isShow is off.
void BubblePanel::ShowBubble(const BubbleData& remark) {
    const bool isText = remark.contentType == BubbleData::kText;
    if (!remark.cs || (isText && !isShow)) return;
    const Handle<Bubble> bubble = GetBubble();
    // Marks the bubble as taken. It comes before Init, which may hide the node again if the
    // speaker has gone.
    bubble->node->SetActive(true);
    bubble->node->SetSiblingIndex(0);
    bubble->Init(remark.cs);
    isText ? bubble->ShowHappyText(remark.txt, kTextSeconds)
           : bubble->StartShowTexture(remark.evaIndex, kPictureSeconds);
}

// Loads a new bubble only when all the others are in use, so the list becomes as long as the most
// remarks ever shown at once.
Handle<Bubble> BubblePanel::GetBubble() {
    for (const Handle<Bubble>& bubble : bubbles) {
        if (!bubble->isUse()) return bubble;
    }
    const Handle<Node> made = AssetMgr::Instance().LoadGameobj("bubble");
    made->SetParent(bubblesObj, Keep::Local);
    return bubbles.emplace_back(made->Get<Bubble>());
}

void BubblePanel::FollowAll() {
    for (const Handle<Bubble>& bubble : bubbles) {
        if (bubble->isUse()) bubble->Follow();
    }
}

// Switching off clears pictures already on show too, though later ones still appear.
void BubblePanel::SwitchBubble(bool show) {
    isShow = show;
    if (!show) RecycleBubbles();
}

void BubblePanel::RecycleBubbles() {
    for (const Handle<Bubble>& bubble : bubbles) bubble->Free();
}

}  // namespace scene
