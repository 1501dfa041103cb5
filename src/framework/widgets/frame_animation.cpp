/*
 * Steps through an array of sprites, showing each for about m_sep seconds, and leaves the drawing
 * to the derived types: UIAnimation overrides an image's sprite and UISpriteAnimation sets a
 * sprite renderer's.
 */
#include "framework/widgets/frame_animation.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"

namespace framework {

void FrameAnimation::Bind(Fields& fields) {
    BIND(SpriteArray, m_sep, isStatr, isLoop);
}

void FrameAnimation::OnUpdate() {
    if (!isStatr) return;
    m_delta += Time::Delta();
    if (m_delta <= m_sep) return;
    m_delta = 0;
    // With 4 frames, stepping on from frame 3 gives 4: a loop hands that to ShowFrame, which wraps
    // it to 0, and otherwise the animation ends below.
    if (++m_curFrame != FrameCount() || isLoop) return ShowFrame(m_curFrame);

    isStatr = false;
    // The callback may destroy this component, so the node is kept in a local handle and tested
    // before it is hidden.
    const Handle<Node> own = node;
    if (CallBackAction) CallBackAction();
    if (own) own->SetActive(false);
}

void FrameAnimation::ShowFrame(int frame) {
    m_curFrame = frame < FrameCount() ? frame : 0;
    isStatr = !SpriteArray.empty();
    if (isStatr) Show(SpriteArray[m_curFrame]);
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
