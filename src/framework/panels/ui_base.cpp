/*
 * Carries a panel from set-up through opening and closing. SetUp comes first: it settles the
 * traits and finds the content node that Show and Hide then use unchecked, and the backdrop and
 * close button if there are any. Show builds the opening timeline, activates the node and passes
 * the payload to OnShow. Close goes through UIPanelManager by the panel's name, while Hide plays
 * the closing timeline, whose end, OnHidden, deactivates the node, runs the gathered actions and
 * offers waiting pop-ups their turn.
 */
#include "framework/panels/ui_base.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"
#include "framework/panels/ui_panel_manager.h"

namespace framework {
namespace {

constexpr float kScaleDim = 0.7f, kBounceDim = 0.8f;
// The root image's fade lasts as long as the two steps of the bounce together, 0.5 seconds.
constexpr float kBounceLong = 0.3f, kBounceShort = 0.2f, kBounceWhole = kBounceLong + kBounceShort;

/// Panels open and close in real time, since the pause panel does so while the game stands still.
Timeline NewTimeline(Owner owner) {
    const Timeline timeline(owner);
    timeline.Unscaled();
    return timeline;
}

bool NamedForClosing(std::string_view name) {
    const std::string lower = ToLower(name);
    // The offline earnings' button is spelt so.
    return lower.find("close") != std::string::npos || lower.find("colse") != std::string::npos;
}

bool IsUsable(const Handle<Button>& button) {
    return button && button->IsLive() && button->IsInteractable() && button->node->IsActiveInTree();
}

// Goes depth first, a parent before its children. A branch that is switched off is skipped whole,
// so the buttons of a hidden sheet don't count.
void AddClosingButtons(Node& node, std::vector<Handle<Button>>& buttons) {
    if (!node.IsActive()) return;
    if (const Handle<Button> button = node.Get<Button>(); IsUsable(button) && NamedForClosing(node.name)) {
        buttons.push_back(button);
    }
    for (const auto& child : node.ChildList()) AddClosingButtons(*child, buttons);
}

bool TapReaches(const Handle<Button>& button) {
    const Handle<Node> hit = HitTestInterface(ScreenRectOf(button->node).Center());
    return hit && hit->IsWithin(button->node);
}

}  // namespace

void UIBase::Bind(Fields& fields) {
    BIND(showMode, uiLevel, animType, scaleSize, AnimPlayTime);
    BIND_OPTIONAL(DoAnimContent, UIBackGround, CloseBtn);
}

void UIBase::SetUp() {
    // A row in the table overrides the values the panel holds; a panel without a row keeps them.
    if (const auto row = std::ranges::find(PanelTable(), node->name, &PanelTraits::name); row != PanelTable().end()) {
        uiLevel = row->uiLevel;
        animType = row->animType;
        showMode = row->showMode;
    }
    slide = Screen::Size();

    // First the bound field, then a node of that name, then the panel itself, so the content is
    // set from here on.
    if (!DoAnimContent) DoAnimContent = node->FindDeep("DoAnimContent");
    if (!DoAnimContent) DoAnimContent = node;
    if (!UIBackGround) UIBackGround = node->FindDeep("UIBackGround");
    // Show and Hide fetch this group without checking for it.
    if (UIBackGround) UIBackGround->GetOrAdd<OpacityGroup>();
    if (const auto named = node->FindDeep("CloseBtn"); named && !CloseBtn) CloseBtn = named->Get<Button>();
    if (CloseBtn) CloseBtn->onClick.Add(this, [this] { Close(); });
}

// The candidates are CloseBtn, then buttons named for closing in tree order, and the first that a
// tap would reach wins. If none is reached, the first candidate is given all the same; with no
// candidates the handle is empty.
Handle<Button> UIBase::ClosingButton() const {
    std::vector<Handle<Button>> buttons;
    if (IsUsable(CloseBtn)) buttons.push_back(CloseBtn);
    AddClosingButtons(*node, buttons);
    // A sheet open inside the panel covers the panel's own button with its backdrop: its button is the way back.
    const auto reached = std::ranges::find_if(buttons, TapReaches);
    if (reached != buttons.end()) return *reached;
    return buttons.empty() ? Handle<Button>() : buttons.front();
}

void UIBase::Close(Action action) {
    UIPanelManager::Instance().HideUI(node->name, std::move(action));
}

bool UIBase::RunAction(std::string_view name) {
    if (name != "Close") return false;
    Close();
    return true;
}

bool UIBase::IsShowing() const {
    return UIPanelManager::Instance().IsShowing(node->name);
}

void UIBase::Show(const PanelPayload& payload) {
    showSeq = NewTimeline(this);
    if (UIBackGround) showSeq.Join(tween::Fade(UIBackGround->Get<OpacityGroup>(), 1, AnimPlayTime));
    // Puts the content at its starting scale, place or opacity, so it comes before the node is
    // activated; otherwise the panel could flash up in full.
    AddOpenTweens();
    node->SetAsLastSibling();
    node->SetActive(true);
    Pointer::Opened(node, ComesUnasked());
    OnShow(payload);
}

bool UIBase::TakesTouches() const {
    const Handle<OpacityGroup> group = node->Get<OpacityGroup>();
    return !group || group->takesPointer;
}

void UIBase::LetTouchesThrough(bool through) {
    node->GetOrAdd<OpacityGroup>()->takesPointer = !through;
    // From here it lies over a press that went beneath it, as though it had only now opened.
    if (!through) Pointer::Opened(node, ComesUnasked());
}

void UIBase::Hide(Action action) {
    // Its controls stay where they are while it shrinks away, but a lift on one mustn't act on a closed panel.
    Pointer::Closing(node);
    showSeq.Kill();
    hideSeq.Kill();
    // A second Hide starts the closing afresh. Its action joins the earlier one's here, and
    // OnHidden runs both in order.
    if (action) afterHide.push_back(std::move(action));
    hideSeq = NewTimeline(this);
    if (UIBackGround) hideSeq.Join(tween::Fade(UIBackGround->Get<OpacityGroup>(), 0, AnimPlayTime));
    AddCloseTweens();
    hideSeq.OnComplete([this] { OnHidden(); });
    Guarded([&] { OnHide(); });
}

void UIBase::OnHidden() {
    node->SetActive(false);
    // The list is emptied before its actions run, so one that opens and closes this panel again
    // fills a fresh list and nothing runs twice.
    for (const Action& action : std::exchange(afterHide, {})) Guarded(action);
    if (const Action callback = std::exchange(HideCompleteCallBack, {})) Guarded(callback);
    // Comes last, since the actions above may have opened a panel that pop-ups must wait for.
    UIPanelManager::Instance().OfferWaitingPopUps();
}

void UIBase::PreLoad() {
    node->SetActive(false);
    OnPreLoad();
}

Tween UIBase::FadeRootImage(float alpha, float seconds) const {
    const Handle<Image> image = node->Get<Image>();
    return image ? tween::Fade(image, alpha, seconds) : Tween();
}

void UIBase::AddOpenTweens() {
    const Handle<Node> content = DoAnimContent;
    switch (animType) {
        case UIAnimType::DoScale:
            content->SetLocalScale(0);
            showSeq.Join(tween::Scale(content, 1, AnimPlayTime)).Join(FadeRootImage(kScaleDim, AnimPlayTime));
            break;
        case UIAnimType::DoHoriz:
        case UIAnimType::DoVertl:
            // Comes in from the left or from below and leaves by the opposite side, so each
            // opening sets the start again. With slide.x at 1080, x runs from -1080 to 0, and on
            // closing to 1080.
            content->SetLocalPosition(animType == UIAnimType::DoHoriz ? Vec3(-slide.x, 0, 0) : Vec3(0, -slide.y, 0));
            showSeq.Join(tween::MoveLocal(content, Vec3(0), AnimPlayTime));
            break;
        case UIAnimType::DoFade:
            // AddCloseTweens counts on the group made here.
            content->GetOrAdd<OpacityGroup>()->alpha = 0;
            showSeq.Join(tween::Fade(content->Get<OpacityGroup>(), 1, AnimPlayTime));
            break;
        case UIAnimType::Animation:
            content->SetLocalScale(0);
            // Reaches scaleSize in 0.3 seconds and settles at 1 in another 0.2. Inserted at 0, the
            // root image's fade runs alongside these steps instead of after them.
            showSeq.Append(tween::Scale(content, scaleSize, kBounceLong).SetEase(Ease::OutBack))
                .Append(tween::Scale(content, 1, kBounceShort).SetEase(Ease::OutBack))
                .Insert(0, FadeRootImage(kBounceDim, kBounceWhole).SetEase(Ease::Linear));
            break;
        case UIAnimType::DoNothing:
        case UIAnimType::DoScaleAndFade: break;
    }
}

void UIBase::AddCloseTweens() {
    const Handle<Node> content = DoAnimContent;
    switch (animType) {
        case UIAnimType::DoScale:
            hideSeq.Join(tween::Scale(content, 0, AnimPlayTime)).Join(FadeRootImage(0, AnimPlayTime));
            break;
        case UIAnimType::DoHoriz: hideSeq.Join(tween::MoveLocal(content, Vec3(slide.x, 0, 0), AnimPlayTime)); break;
        case UIAnimType::DoVertl: hideSeq.Join(tween::MoveLocal(content, Vec3(0, slide.y, 0), AnimPlayTime)); break;
        case UIAnimType::DoFade: hideSeq.Join(tween::Fade(content->Get<OpacityGroup>(), 0, AnimPlayTime)); break;
        case UIAnimType::Animation:
            // An opening that was cut short may have left another scale.
            content->SetLocalScale(1);
            hideSeq.Append(tween::Scale(content, scaleSize, kBounceShort).SetEase(Ease::OutBack))
                .Append(tween::Scale(content, 0, kBounceLong).SetEase(Ease::InSine))
                .Insert(0, FadeRootImage(0, kBounceWhole).SetEase(Ease::Linear));
            break;
        case UIAnimType::DoNothing:
        case UIAnimType::DoScaleAndFade: break;
    }
}

void UIBase::BtnClickAnimation(Handle<Node> trans, Action complete, float pressedScale, float time) {
    // Goes to pressedScale and back, taking `time` each way: 0.1 makes 0.2 seconds in all.
    otherSeq = Timeline(this)
                   .Join(tween::Scale(trans, pressedScale, time).SetEase(Ease::InOutBack))
                   .Append(tween::Scale(trans, 1, time).SetEase(Ease::OutBack));
    if (animType != UIAnimType::Animation) otherSeq.OnComplete(std::move(complete));
}

}  // namespace framework
