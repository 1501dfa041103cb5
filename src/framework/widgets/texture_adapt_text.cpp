/*
 * Sizes a background to its text along one axis, and separately decides whether a text keeps to
 * one line or wraps.
 */
#include "framework/widgets/texture_adapt_text.h"

#include "engine/ui/layout/layout.h"
#include "engine/world/fields.h"

namespace framework {

void TextureAdaptText::Bind(Fields& fields) {
    BIND(adaptmode, texture, needAdaptText, offset, param);
}

void TextureAdaptText::OnWake() {
    texture->sliced = true;
    // A fitter that is already there keeps its own settings.
    if (needAdaptText->node->Get<SizeFitter>()) return;
    needAdaptText->node->Add<SizeFitter>()->SetFit(adaptmode == AdaptMode::Horizontal,
                                                   adaptmode == AdaptMode::Vertical);
}

Vec2 TextureAdaptText::TextureSelfAdaptText(std::string_view content) {
    needAdaptText->SetText(content);
    if (adaptmode == AdaptMode::None) return Vec2(0);
    // Back to the picture's size first, or the background couldn't shrink after a longer text.
    texture->SetNativeSize();
    RebuildLayout(needAdaptText->node);

    const bool horizontal = adaptmode == AdaptMode::Horizontal;
    const int axis = horizontal ? 0 : 1;
    const float needed = needAdaptText->node->Size()[axis] + param;
    Vec2 size = texture->node->Size();
    if (horizontal) LogInfo(fmt::format("imgWidth: {}  textWidth: {}", size.x, needed));
    if (size[axis] >= needed) return size;

    // With a picture 100 wide, param 20 and offset 10, a text of 70 needs 90 and changes nothing,
    // while one of 90 needs 110 and gives 120.
    size[axis] = needed + offset[axis];
    texture->node->SetSize(size);
    if (horizontal) LogInfo(fmt::format("imgWidth: {}", size.x));
    return size;
}

void TextureAdaptText::SetText(Handle<Text> text) {
    constexpr float kWidestLine = 270, kWrappedWidth = 438;
    RebuildLayout(text->node);
    const bool wraps = text->node->Size().x > kWidestLine;
    SizeFitter& fitter = *text->node->GetOrAdd<SizeFitter>();
    // The fitter lets go of the width before it is set by hand; its height setting is kept.
    fitter.SetFit(!wraps, fitter.height);
    if (wraps) text->node->SetSize({kWrappedWidth, text->node->Size().y});
}

}  // namespace framework
