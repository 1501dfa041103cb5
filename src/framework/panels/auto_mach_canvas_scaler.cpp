/*
 * Refits the canvas whenever the screen size changes, by comparing the screen's proportions with
 * BaseResolution.
 */
#include "framework/panels/auto_mach_canvas_scaler.h"

#include "devtools/m_debug_mgr.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace framework {

void AutoMachCanvasScaler::OnUpdate() {
    if (Screen::Size() != fittedTo) SetScaler();
}

void AutoMachCanvasScaler::SetScaler() {
    fittedTo = Screen::Size();
    const Handle<Canvas> canvas = node->Get<Canvas>();
    if (!canvas) return;
    // 1536 x 2048 gives 1.33, less than 1.78, so the height is matched; 1080 x 2400 gives 2.22 and
    // matches the width.
    const bool isWide = Screen::Size().y / Screen::Size().x < BaseResolution.y / BaseResolution.x;
    matchValue = isWide ? 1 : 0;
    canvas->SetMatch(isWide ? Canvas::Match::Height : Canvas::Match::Width);
    devtools::ComLog("{0} {1}", node->Size().y, node->Size().x);
}

}  // namespace framework
