// The one table of every panel's layer, show mode and animation.
#pragma once

#include <span>
#include <string_view>

#include "namespaces.h"

namespace framework {

/// What happens to the panels already showing. HideAllExceptTop spares the level Bottom.
enum class UIShowMode { DoNothing, HideAll, HideAllExceptTop };

/// Back to front. While a View or Dialog other than the top bar shows, the scene ignores taps and pop-ups wait.
enum class UILevel { WorldToScreen, Bottom, View, Dialog, Front, Guide, Tips };

enum class UIAnimType { DoNothing, DoScale, DoHoriz, DoVertl, DoFade, DoScaleAndFade, Animation };

struct PanelTraits {
    std::string_view name;
    UILevel uiLevel = UILevel::View;
    UIAnimType animType = UIAnimType::DoNothing;
    UIShowMode showMode = UIShowMode::DoNothing;
};

std::span<const PanelTraits> PanelTable();

}  // namespace framework
