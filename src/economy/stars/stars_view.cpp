/*
 * Fills the stars from a rating, plays a sparkle and moves the light along the bar. The last
 * rating is kept for comparison, and OnEnable makes the next one count as the first, which is
 * shown without effects.
 */
#include "economy/stars/stars_view.h"

#include "engine/animation/particles.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/panels/anim_tool.h"

namespace economy {
namespace {

// The bar's fill at the start of a stretch, and how much it gains per whole star.
struct Band {
    float start, slope;
};

/// For each star: its first quarter, its middle and its last quarter.
constexpr Band kBands[][3] = {
    {{0.00f, 0.40f}, {0.10f, 0.15f}, {0.18f, 0.12f}}, {{0.21f, 0.16f}, {0.27f, 0.12f}, {0.36f, 0.16f}},
    {{0.40f, 0.24f}, {0.46f, 0.18f}, {0.55f, 0.12f}}, {{0.58f, 0.28f}, {0.65f, 0.16f}, {0.73f, 0.16f}},
    {{0.77f, 0.28f}, {0.84f, 0.16f}, {0.92f, 0.20f}},
};

}  // namespace

void StarsView::Bind(Fields& fields) {
    BIND(fill_fx, change_fx, masks, walkLightRT, fill);
}

void StarsView::GetStarsValue(float stars) {
    const int whole = static_cast<int>(stars);
    const float shown = std::floor(stars * 4) / 4;
    for (float left = shown; const Handle<Image>& mask : masks) mask->SetFill(left--);

    if (!isStart) {
        // At 2.5 the sparkle is on star 2, counted from zero, which is partly filled. A rise to 3
        // plays the other effect on that same star, hence whole - 1.
        if (shown > static_cast<float>(whole)) {
            PlayFx(change_fx, whole);
        } else if (shown > starNum) {
            PlayFx(fill_fx, whole - 1);
        }
        AnimTool::Instance().DoMoveX(walkLightRT, fill->Fill() * fill->node->Size().x + walkLightRT->Size().x);
    }
    // Stored only now, because the comparison above needs the previous rating.
    starNum = shown;
    isStart = false;
    Events().TriggerEvent(EventKey::RankListBtn, stars);
}

// A rating of 1.5 uses the middle band of the second star: 0.27 + 0.25 * 0.12 = 0.30. From 5 on
// the bar is full.
float StarsView::GetProgressValue(float curStar) {
    const int whole = static_cast<int>(curStar);
    if (whole >= std::ssize(kBands)) return 1;
    const auto& [first, middle, last] = kBands[std::max(whole, 0)];
    const float part = curStar - static_cast<float>(whole);
    if (part < 0.25f) return first.start + part * first.slope;
    if (part <= 0.75f) return middle.start + (part - 0.25f) * middle.slope;
    return last.start + (part - 0.75f) * last.slope;
}

void StarsView::PlayFx(Handle<Particles> effect, int star) const {
    effect->node->SetPosition(masks.at(star)->node->Position());
    effect->Play();
}

void StarsHighLight::Bind(Fields& fields) {
    BIND(images);
}

void StarsHighLight::SetHighLightStartsNum(int num) {
    for (int i = 0; i < std::ssize(images); ++i) images[i]->node->SetActive(i < num);
}

}  // namespace economy
