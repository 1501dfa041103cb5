// The developer's overlay: a window on the log and a row of buttons that change the game for testing. Four fingers,
// or F4, show and hide it.
#pragma once

#include <deque>

#include "devtools/overlays/frame_rate.h"
#include "framework/base/singleton.h"

namespace engine {
class Button;
class ScrollArea;
class Text;
}  // namespace engine

namespace devtools {

/// Loaded once, with --developer, and kept for the run.
class DebugTools : public Singleton<DebugTools> {
public:
    static constexpr std::size_t maxLenth = 5000;
    static constexpr std::string_view endSimple = "&*#";

    void Bind(Fields& fields) override;
    void Init();
    void Application_logMessageReceived(std::string_view condition, LogKind type);
    /// During the tutorial it speeds time up instead.
    void ShowOrHidePanel();
    void ShowDebugPanel();
    void HideDebugPanel();
    /// The button's action, by its place among the buttons.
    void Press(int button);

    std::vector<Handle<Button>> toolsBtnArray;
    Handle<Text> logText;
    Handle<ScrollArea> logScroll;
    Handle<Node> debugPanelTrans, showFrameObj;
    Handle<Text> frameText;
    bool isShowDebugPanel = false;
    /// Each entry followed by endSimple, and the same entries as lines.
    std::string mLogSBuilder, mLogShowBuilder;
    float time = 0;

protected:
    void OnUpdate() override;

private:
    void AppendLogValue(std::string entry);
    void DropOldest();

    std::deque<std::size_t> entryLengths;
    FrameRateMeter meter;
    bool logChanged = false;
    /// The window keeps to the newest line unless the developer has scrolled back.
    bool followNewest = false;
};

}  // namespace devtools
