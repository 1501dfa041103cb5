#include "framework/widgets/frame_animation.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace framework {

void FrameAnimation::Bind(Fields& fields) {
    BIND(SpriteArray, isStatr, isLoop);
    fields.Add("m_sep", secondsPerFrame);
}

void FrameAnimation::OnUpdate() {
    if (!isStatr) return;
    delta += Time::Delta();
    if (delta <= secondsPerFrame) return;
    delta = 0;
    if (++curFrame != FrameCount() || isLoop) return ShowFrame(curFrame);

    isStatr = false;
    const Handle<Node> own = node;
    if (onComplete) onComplete();
    if (own) own->SetActive(false);
}

void FrameAnimation::ShowFrame(int frame) {
    curFrame = frame < FrameCount() ? frame : 0;
    isStatr = !SpriteArray.empty();
    if (isStatr) Show(SpriteArray[curFrame]);
}

void UIAnimation::Show(const AssetRef<Sprite>& sprite) {
    node->Get<Image>()->SetOverrideSprite(sprite);
}

void UISpriteAnimation::Bind(Fields& fields) {
    FrameAnimation::Bind(fields);
    BIND(abName);
}

void UISpriteAnimation::OnEnable() {
    if (SpriteArray.empty() && !abName.empty()) SpriteArray = Assets().Resolve(abName).first.LoadAll<Sprite>();
    ShowFrame(0);
}

void UISpriteAnimation::Show(const AssetRef<Sprite>& sprite) {
    node->Get<SpriteRenderer>()->sprite = sprite;
}

void SpritesArray::Bind(Fields& fields) {
    BIND(sprites);
}

}  // namespace framework
