#include "framework/panels/panel_table.h"

namespace framework {
namespace {

using enum UILevel;
using enum UIAnimType;

constexpr PanelTraits kPanels[] = {
    // The framework's own.
    {"LoadingPanel", Tips, DoNothing},
    {"MaskPanel", Front, DoNothing},
    {"TipPanel", Tips, DoNothing},
    {"UILoading", Tips, DoNothing},
    {"ComDialogPanel", Dialog, DoScale},

    // Always there. None may be a View or a Dialog, or the screen would never count as clear.
    {"BubblePanel", WorldToScreen, DoNothing},
    {"MainPanel", Bottom, DoNothing},
    {"TopUIPanel", Bottom, DoNothing},
    {"OfflineAnim", Front, DoNothing},
    {"ScreenHandlePanel", Tips, DoNothing},

    // A late close animation would hide the tutorial's next step.
    {"GuidePanel", Guide, DoNothing},
    {"GamePausePanel", Tips, DoNothing},

    // Sheets over the scene.
    {"BarPanel", View, DoFade},
    {"BuffetPanel", View, DoFade},
    {"ChairPanel", View, DoFade},
    {"ColaMachinePanel", View, DoFade},
    {"CookPanel", View, DoFade},
    {"KitchenPanel", View, DoFade},
    {"ReceptionPanel", View, DoFade},
    {"RepastPanel", View, DoFade},
    {"StallPanel", View, DoFade},
    {"ToiletPanel", View, DoFade},
    {"DataMgrPanel", View, DoFade},
    {"OpinionCollection", View, DoFade},

    // Pages.
    {"MapPanel", View, DoFade},
    {"CusMapPanel", View, DoFade},
    // A card, laid with the dialogs: it can open by itself while one shows, and must come above it.
    {"NewHandBookPanel", Dialog, DoFade},
    {"RankingListPanel", View, DoFade},
    {"RoleDialoguePanel", View, DoFade},
    {"MaGicPanel", View, DoFade},
    {"SalaryPanel", View, DoFade},
    {"ZqGyPyPanel", View, DoFade},

    // Dialogs.
    {"AreaUnlockPanel", Dialog, DoScale},
    {"ExplainPanel", Dialog, DoNothing},
    {"ReplenishmentPanel", Dialog, DoScale},
    {"InitNamePanel", Dialog, DoScale},
    {"MissionPanel", Dialog, DoScale},
    {"PlayerInfoPanel", Dialog, DoScale},
    {"PlayerRenamePanel", Dialog, DoScale},
    {"RankListAwardPanel", Dialog, DoScale},
    {"SettingPanel", Dialog, DoScale},
    {"CarnivalPanel", Dialog, DoScale},
    {"ClownGamePanel", Dialog, DoScale},
    {"ClownPDPanel", Dialog, DoScale},
    {"DancingGirlGamePanel", Dialog, DoScale},
    {"MagicGamePanel", Dialog, DoScale},
    {"LotteryPanel", Dialog, DoScale},
    {"AdDoubleIncomePanel", Dialog, DoScale},
    {"AdSpotPanel", Dialog, DoScale},
    {"BenefitPanel", Dialog, DoScale},
    {"GameMallPanel", Dialog, DoScale},
    {"PraiseGuidePanel", Dialog, DoScale},
    {"PublicizePanel", Dialog, DoScale},

    // Good news gets a bounce.
    {"ComRewardPanel", Dialog, Animation},
    {"RankAwardPanel", Dialog, Animation},
    {"CarnivalSettingPanel", Dialog, Animation},
    {"CusMapInfoPanel", Dialog, Animation},
    {"LoveDetailPanel", Dialog, Animation},
    {"OffLinePanel", Dialog, Animation},

    // These animate themselves.
    {"FoodUpgradePop", Dialog, DoNothing},
    {"GachaPanel", Dialog, DoNothing},

    // The tile game.
    {"CubeMainPanel", Dialog, DoNothing},
    {"FangKuangIngPanel", Dialog, DoNothing},
    {"CubeFailPanel", Dialog, DoScale},
    {"HelpPanel", Dialog, DoScale},
    {"ItemBuyPanel", Dialog, DoScale},
    {"PausePanel", Dialog, DoScale},
    {"VictoryPanel", Dialog, Animation},
};

}  // namespace

std::span<const PanelTraits> PanelTable() {
    return kPanels;
}

}  // namespace framework
