/*
 * Sends item icons flying over the OfflineAnim overlay, scattered round a point or streaming from
 * it. Both routines take icons from GetTf, which reuses hidden ones kept by item in `tfDic` and
 * loads another only when none is free. A flight has to hide its icon at the end, or the icon is
 * not used again.
 */
#include "scene/rewards/animation_range.h"

#include "economy/ids.h"
#include "engine/core/random.h"
#include "framework/assets/asset_mgr.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/rewards/offline_anim.h"

namespace scene {
namespace {

constexpr int kStreamCount = 4;
constexpr float kScatterGap = 0.03f, kStreamGap = 0.1f;
constexpr int kLastItem = 5;

Handle<Node> LoadIcon(int id) {
    switch (id) {
        case economy::CurrencyType::Coin: return AssetMgr::Instance().LoadGameobj("money");
        case economy::CurrencyType::Bottle: return AssetMgr::Instance().LoadGameobj("Spice");
        case economy::CurrencyType::Diamond: return AssetMgr::Instance().LoadGameobj("Diamond");
        default: break;
    }
    // An id within the range but without an icon gives none as well, just without the log.
    if (id < 1 || id > kLastItem) LogError("id超出范围");
    return {};
}

// The square root spreads the points evenly over the disc. Without it half of them would land
// within half the radius, which is a quarter of the area.
Vec2 RandomInUnitCircle() {
    const float angle = Random::Real(0, 2 * kPi);
    return std::sqrt(Random::Real()) * Vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

Handle<Node> AnimationRange::GetTf(int id) {
    const Handle<Node> overlay = UIMgr::OpenUIAndReturnThis<OfflineAnim>()->node;
    std::vector<Handle<Node>>& icons = tfDic[id];
    const auto free = std::ranges::find_if(icons, [](const Handle<Node>& icon) { return !icon->IsActive(); });
    const Handle<Node> icon = free != icons.end() ? *free : LoadIcon(id);
    if (!icon) return {};
    if (free == icons.end()) icons.push_back(icon);
    // Directly under the overlay, since OfflineAnim::IsPlaying looks only at its children.
    icon->SetParent(overlay, Keep::Local);
    icon->SetLocalScale(1);
    icon->SetActive(true);
    return icon;
}

void AnimationRange::PlayCircleAnim(int id, Vec2 center, Handle<Node> target, Shape sp, Flight action) {
    Run(Scatter(id, center, target, sp, std::move(action)));
}

void AnimationRange::SelfFlyToTarget(int id, Vec2 center, Handle<Node> target) {
    Run(Stream(id, center, target));
}

// The arguments are copies, because the routine goes on after PlayCircleAnim has returned. With a
// count of 10, the last icon sets off about 0.27 s after the first.
Routine AnimationRange::Scatter(int id, Vec2 center, Handle<Node> target, Shape sp, Flight action) {
    for (int i = 0; i < sp.count; ++i) {
        const Handle<Node> icon = GetTf(id);
        if (!icon) co_return;
        icon->SetAnchoredPosition(center + RandomInUnitCircle() * sp.radio);
        action(icon, target);
        co_await Seconds(kScatterGap);
    }
}

Routine AnimationRange::Stream(int id, Vec2 center, Handle<Node> target) {
    for (int i = 0; i < kStreamCount; ++i) {
        const Handle<Node> icon = GetTf(id);
        if (!icon) co_return;
        icon->SetPosition(Vec3(center, 0));
        AnimTool::Instance().SpiceFlyAnim(icon, target);
        co_await Seconds(kStreamGap);
    }
}

}  // namespace scene
