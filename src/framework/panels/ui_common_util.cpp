/*
 * Static helpers that panels and gameplay share: delays, chance rolls, canvas geometry, text and
 * number formatting. The geometry ones read the screen, the main camera and the scaler at each
 * call, so their results hold only until those change. The one state kept here is the input block
 * that SetMaskShow switches.
 */
#include "framework/panels/ui_common_util.h"

#include "devtools/m_debug_mgr.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/auto_mach_canvas_scaler.h"
#include "framework/panels/ui_panel_manager.h"

namespace framework {
namespace {

// On a 1000 by 2000 screen with a 500 by 1000 canvas, the point (750, 1000) gives (125, 0).
Vec2 FromMiddle(Vec2 screenPoint, Handle<Node> canvas) {
    return (screenPoint - Screen::Size() * 0.5f) * canvas->Size() / Screen::Size();
}

}  // namespace

Routine UICommonUtil::DelayedHandle(Action listener, float time, bool isHaveMask) {
    // Lives in the coroutine's frame, so it is still held while the listener runs.
    InputBlock block;
    if (isHaveMask) block.Hold();
    co_await Seconds(time);
    if (listener) listener();
}

void UICommonUtil::SetMaskShow(bool isShow) {
    isShow ? Instance().mask.Hold() : Instance().mask.Release();
}

bool UICommonUtil::IsFillConditByRotia(int value, int type) {
    const int roll = Random::Closed(1, 100);
    // A value of 30 passes on rolls 1 to 30, so 30% of the time; 0 never passes and 100 always
    // does.
    return (type == 1 ? GetRatioByState(value) : value) >= roll;
}

int UICommonUtil::GetRatioByState(int state) {
    switch (state) {
        case 0: return Random::Closed(0, 40);
        case 1: return Random::Closed(41, 70);
        case 2: return Random::Closed(71, 100);
        default: return 0;
    }
}

std::vector<int>& UICommonUtil::UpsetData(std::vector<int>& data) {
    Random::Shuffle(data);
    return data;
}

Handle<Node> UICommonUtil::RootUICanvas() {
    return UIPanelManager::Instance().UICanvas;
}

Vec2 UICommonUtil::GetUIPosBySceenPos(Handle<Node> uICanvas) {
    return FromMiddle(Input::PointerPosition(), uICanvas);
}

Vec2 UICommonUtil::GetUIPosByWorldPos(Vec3 worldPos) {
    return FromMiddle(Camera::Main()->WorldToScreen(worldPos), RootUICanvas());
}

Vec2 UICommonUtil::GetCanvasWH() {
    const int matchValue = AutoMachCanvasScaler::Instance().matchValue;
    // The axis that matchValue picks comes out at its base resolution, and the other keeps the
    // screen's proportions.
    const Vec2 size = Screen::Size() * AutoMachCanvasScaler::BaseResolution[matchValue] / Screen::Size()[matchValue];
    devtools::ComLog("{0} {1} {2}", size.x, size.y, matchValue);
    return size;
}

void UICommonUtil::SetBGScaler(Handle<Node> tf) {
    const Vec2 canvas = GetCanvasWH();
    devtools::ComLog("{0} {1}", canvas.x, canvas.y);
    const Vec2 needed = canvas / tf->Size();
    // The larger ratio covers both axes: a 500 by 500 picture on a 1000 by 2000 canvas needs 2 and
    // 4, and gets 4.
    tf->SetLocalScale(std::max(needed.x, needed.y));
}

std::string UICommonUtil::GetTranstion(std::span<const int> tran, std::span<const FormatArg> param) {
    constexpr std::size_t kMostArguments = 3;
    return LanguageMgr::GetTranstionList(tran, param.size() <= kMostArguments ? param : param.first(0));
}

std::filesystem::path UICommonUtil::GetSerSavePath(std::string_view savaDataName) {
    return Device::WritableFolder() / savaDataName;
}

std::string UICommonUtil::FormtTime(int sec, int type) {
    // Minutes don't roll over into hours: 3725 seconds give 62:05.
    return Format(type == 0 ? "{0}:{1:00}" : type == 1 ? "({0}:{1:00})" : "{0:00}:{1:00}", sec / 60, sec % 60);
}

std::vector<std::array<int, 2>> UICommonUtil::GetSplitArr(std::span<const int> ints) {
    std::vector<std::array<int, 2>> pairs;
    for (; ints.size() >= 2; ints = ints.subspan(2)) pairs.push_back({ints[0], ints[1]});
    return pairs;
}

std::array<int, 2> UICommonUtil::GetSplitArrByIndex(std::span<const int> ints, int index) {
    // The index counts pairs, not ints: 1 in {5, 6, 7, 8} gives {7, 8}. One out of range throws.
    return GetSplitArr(ints).at(index);
}

int UICommonUtil::RemoveRemainder(int value, int remainder) {
    if (remainder == 0) Fail("there are no multiples of 0 to round to");
    return value / remainder * remainder;
}

}  // namespace framework
