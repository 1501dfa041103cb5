// The developer's numbered switches: a row each, a number to type, and what submitting it does.
#pragma once

#include <array>

#include "devtools/overlays/frame_rate.h"
#include "engine/ui/controls/action_target.h"
#include "framework/base/singleton.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace devtools {

enum class SwitchOnoffKey {
    TEST,
    TestValue1,
    TestValue2,
    AddItemNum,
    AddCoinStar,
    ShowAd,
    FastAddData,
    ChangeMission,
    timeScale,
    DebugPanel,
    FastCreateCus,
    AllRole,
    KeepNum,
    Unused13,
    ADActivity,
    FastCostFood,
    v1,
    v2,
    v3,
    v4,
    v5,
    v6,
    v7,
    v8,
    v9,
    v10,
    v11,
    v12,
    v13,
    v14,
    v15,
    v16,
    v17,
    v18,
    v19,
    v20,
    v21,
    v22,
    v23,
    v24,
    v25,
    v26,
    v27,
    v28,
    v29,
    v30,
    v31,
    v32,
    NUM
};

inline constexpr int kSwitchCount = static_cast<int>(SwitchOnoffKey::NUM);

/// The values of the switches and their effects. Values last for the run.
class SwitchOnOffElements {
public:
    static SwitchOnOffElements& Instance();

    int GetValue(SwitchOnoffKey key) const { return onoff_dict_[static_cast<int>(key)]; }
    void SetValue(SwitchOnoffKey key, int value);
    /// For the panel's own buttons: 1 the carnival, 2 to 4 a portion of stock.
    void TestCode(int i);

    static std::string_view Name(SwitchOnoffKey key);
    /// Empty where the row shows the name.
    static std::string_view Help(SwitchOnoffKey key);
    /// The numbers that have no switch, and so no row.
    static bool HasSwitch(SwitchOnoffKey key);

    std::array<int, kSwitchCount> onoff_dict_;
    bool isHidePanle = true;

    SwitchOnOffElements();

private:
    void Run(SwitchOnoffKey key, int v);
    void TestCouple(int id);
};

class SwitchOnOffItem;

/// The panel of rows. It builds them when it first starts.
class SwitchOnOffPanel : public Component, public ActionTarget {
public:
    void Bind(Fields& fields) override;
    bool RunAction(std::string_view name) override;

    void setSwitchOnoffValue(SwitchOnoffKey key, int value) { SwitchOnOffElements::Instance().SetValue(key, value); }
    int getSwitchOnoffValue(SwitchOnoffKey key) const { return SwitchOnOffElements::Instance().GetValue(key); }
    static std::string_view getSwitchOnoffName(SwitchOnoffKey key) { return SwitchOnOffElements::Name(key); }

    static void ShowPanel();
    static void OnHide();
    void OnCloseBtn() { OnHide(); }
    bool IsShown() const;

    static inline Handle<SwitchOnOffPanel> Instance;
    static inline float testValue1 = 1, testValue2 = 1;

    /// The content of the scroll view, and the row it copies.
    Handle<Node> ItemRoot, itemTemplate, window;
    Handle<Button> closeBtn;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Handle<SwitchOnOffItem>> rows;
};

/// One switch's row.
class SwitchOnOffItem : public Component {
public:
    void Bind(Fields& fields) override;
    void UpdateInfo(SwitchOnoffKey key, int value);
    /// Runs the switch with the number typed. Anything else changes nothing.
    void NotifySubmit();
    /// The switches that live elsewhere show their live value.
    void Reload();

    Handle<Text> ItemDes;
    Handle<InputField> Input;
    SwitchOnoffKey mKey = SwitchOnoffKey::TEST;
    /// The row that counts the load test's models instead of holding a switch.
    bool isModelCounter = false;

protected:
    void OnWake() override;
    void OnEnable() override { Reload(); }
};

/// Opens the switch panel with a button or W, changes the speed of time with keys, and counts frames.
class ZqDebugTools : public Component {
public:
    void Bind(Fields& fields) override;
    void OnPanelBtn();

    bool isRunInBackground = true;
    Handle<Button> panelBtn;
    Handle<Text> showFpsTxt;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    FrameRateMeter meter;
    /// The panel of this scene, once it has woken.
    Handle<SwitchOnOffPanel> switchOnOffPanel;
};

}  // namespace devtools
