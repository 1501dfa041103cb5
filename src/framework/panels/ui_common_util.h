// Small operations that panels and gameplay share.
#pragma once

#include <array>
#include <filesystem>
#include <span>

#include "engine/core/format.h"
#include "framework/base/singleton.h"
#include "framework/panels/mask_panel.h"

namespace framework {

class UICommonUtil : public SingleClass<UICommonUtil> {
public:
    /// For the caller to Run: the listener after `time` scaled seconds, with touches blocked meanwhile if asked.
    static Routine DelayedHandle(Action listener, float time, bool isHaveMask = false);
    /// One switch, however often it is set. The mask stays while anyone else holds it.
    static void SetMaskShow(bool isShow);

    /// A roll of 1 to 100 that is at most `value`, or for type 1 at most GetRatioByState(value).
    static bool IsFillConditByRotia(int value, int type = 0);
    /// 0: 0 to 40; 1: 41 to 70; 2: 71 to 100.
    static int GetRatioByState(int state);
    /// Shuffles.
    static std::vector<int>& UpsetData(std::vector<int>& data);

    static Handle<Node> RootUICanvas();
    /// These two are in canvas units from the middle of the screen; the first is the pointer's.
    static Vec2 GetUIPosBySceenPos(Handle<Node> uICanvas);
    static Vec2 GetUIPosByWorldPos(Vec3 worldPos);
    static Vec2 GetCanvasWH();
    /// Scales a picture until it covers the canvas.
    static void SetBGScaler(Handle<Node> tf);

    /// A text with one to three arguments; any more, and it is given none.
    static std::string GetTranstion(std::span<const int> tran, std::span<const FormatArg> param);
    static std::filesystem::path GetSerSavePath(std::string_view savaDataName);
    /// From components of 0 to 255.
    static Color FormatColor(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }
    /// 125 seconds: "2:05" for type 0, "(2:05)" for 1, and otherwise "02:05".
    static std::string FormtTime(int sec, int type);
    /// Consecutive pairs; an odd one out is dropped.
    static std::vector<std::array<int, 2>> GetSplitArr(std::span<const int> ints);
    static std::array<int, 2> GetSplitArrByIndex(std::span<const int> ints, int index);
    /// Towards zero, to a multiple of `remainder`.
    static int RemoveRemainder(int value, int remainder);

private:
    InputBlock mask;
};

}  // namespace framework
