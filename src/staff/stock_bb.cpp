/*
 * Shows a worker's progress ring and lets taps speed the job up. ShowRing opens it under the
 * worker's id, UpateContent sets it up for the job, and FlyBBUpdate fills it frame by frame. A tap
 * moves the ring and the StaffController on by the same number of seconds. DelayRecycle finds the
 * ring by that same id and takes it down.
 */
#include "staff/stock_bb.h"

#include "engine/core/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_controller.h"

namespace staff {
namespace {

constexpr float kSecondsPerTap = 1.5f, kFadeSeconds = 1;
constexpr float kBounceScale = 1.2f, kBounceSeconds = 0.3f;
// `sprites` is indexed by Job, 0 and 1, and this icon follows them.
constexpr int kDoneIcon = 2;

}  // namespace

void StockBB::ShowRing(int staffId, Handle<Node> over, Job job, float seconds, float rate, Vec2 offset) {
    scene::LocalCommonUtil::ShowBB(scene::BBType::Restocking, over, staffId, static_cast<float>(job), seconds, rate,
                                   offset);
}

void StockBB::DelayRecycle(int staffId) {
    const auto shown = scene::UIBBNode::Instance().GetUserBBItem(scene::BBType::Restocking, staffId);
    if (const auto ring = shown.As<StockBB>()) ring->DelayFade(kFadeSeconds);
}

void StockBB::Bind(Fields& fields) {
    BIND(accelerate, sprites, progress, fill, icon);
}

void StockBB::OnWake() {
    accelerate->onClick.Add(this, &StockBB::Accelerate);
}

void StockBB::UpateContent() {
    // The worker reached the next job while the ring of the last was still fading.
    if (fade.IsRunning()) timer = 0;
    // A pending fade would recycle the ring during the new job, and a killed bounce can leave it
    // enlarged, hence the scale of 1 below.
    fade.Stop();
    seq.Kill();
    node->SetLocalScale(1);
    accelerate->SetInteractable(true);
    totalTime = data.param1;
    rate = data.param2;
    fill->SetSprite(progress.at(0));
    fill->SetFill(timer / totalTime);
    icon->SetSprite(sprites.at(Saturate<int>(data.num)));
}

void StockBB::FlyBBUpdate() {
    FlyBBBase::FlyBBUpdate();
    // With a rate of 2, a 6-second job fills in 3 seconds. A tap adds 1.5 of those 6, a quarter of
    // the ring.
    timer += Time::Delta() * rate;
    fill->SetFill(timer / totalTime);
}

void StockBB::Accelerate() {
    fill->SetSprite(progress.at(1));
    timer += kSecondsPerTap;
    seq.Kill();
    seq = Timeline(this)
              .Append(tween::Scale(node, kBounceScale, kBounceSeconds).SetEase(Ease::OutBack))
              .AppendCall([this] { fill->SetSprite(progress.at(0)); })
              .Append(tween::Scale(node, 1, kBounceSeconds));
    StaffController::Instance->Accelerate(data.id, kSecondsPerTap);
    PlaySound("d_click");
}

void StockBB::DelayFade(float delayTime) {
    LogInfo(fmt::format("是否加速：{}", seq.IsActive()));
    // An active bounce means that the last tap came within about 0.6 seconds, two halves of 0.3.
    if (!seq.IsActive()) return Recycle();
    icon->SetSprite(sprites.at(kDoneIcon));
    accelerate->SetInteractable(false);
    fade.Stop();
    fade = After(delayTime, [this] { Recycle(); });
}

}  // namespace staff
