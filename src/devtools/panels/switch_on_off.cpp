/*
 * Keeps one number for each developer switch and carries out what submitting that number means. A
 * row parses its text, climbs to the panel above it and calls SetValue, which stores and logs the
 * number and passes it to Run; Run either acts at once or leaves a setting for the game to read.
 * The panel builds its rows from the text table, whose order must match SwitchOnoffKey.
 * ZqDebugTools opens the panel and also steers the speed of time from the keyboard.
 */
#include "devtools/panels/switch_on_off.h"

#include <cmath>

#include "activities/couples/love_data_mgr.h"
#include "config/app_const.h"
#include "config/tables/activities.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "devtools/m_debug_mgr.h"
#include "devtools/overlays/model_debug.h"
#include "devtools/panels/debug_tools.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/text/input_field.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/base/coroutine_manager.h"
#include "framework/base/event_manager.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "framework/save/save_paths.h"
#include "framework/save/serializ_help.h"
#include "framework/startup/scene_change_mgr.h"
#include "scene/reviews/cus_evaluate.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/bridges/bugly_client.h"
#include "services/bridges/quor_android_utils.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/publicize_panel.h"
#include "services/rating/praise_guide_mgr.h"
#include "staff/cleaning/chair_rubbish_mgr.h"

namespace devtools {
namespace {

namespace CustomerLogic = customers::CustomerLogic;

using K = SwitchOnoffKey;

struct SwitchText {
    std::string_view name, help;
};

// The position is the key: entry 16 describes v1, the enumerator with the value 16. A new switch
// needs its text at the same place here as in the enum. A list that is too short still compiles
// and leaves the last texts empty.
constexpr std::array<SwitchText, kSwitchCount> kTexts = {{
    {"TEST", ""},
    {"TestValue1", ""},
    {"TestValue2", ""},
    {"AddItemNum", "1:添加1000钻石 2星级+1"},
    {"AddCoinStar", "增加金币 当前金币X倍（-1清空金币）"},
    {"ShowAd", "出现时间博士和美食头条（ 也需要满足触发的条件才触发 ）"},
    {"FastAddData", "快速添加数据 1(添加100B金币 4.5颗星星)  "},
    {"ChangeMission", "切换任务id"},
    {"timeScale", "修改时间缩放"},
    {"DebugPanel", "打开调试界面"},
    {"FastCreateCus", "快速生成顾客保证餐厅内至多有生成5对顾客 1开启 0关闭"},
    {"AllRole", "解锁所有角色(重启后会重置)"},
    {"KeepNum", "是否存档(关掉游戏重新进入还是生效的） 1:保存 0:不保存"},
    {"", ""},
    {"ADActivity", "1:转盘 2:嘉年华"},
    {"FastCostFood", "快速清理货物 1开启 0关闭"},
    {"v1", "评论只出现文本 不出现表情 1开启 0关闭"},
    {"v2", "用餐快速出现垃圾 1开启 0关闭"},
    {"v3", "直接去洗手间 1开启 0关闭"},
    {"v4", "用餐完毕后 去的区域 1吧台 2洗手间 0原逻辑"},
    {"v5", "大大提高去可乐机的概率  1开启 0关闭"},
    {"v6", "设定转盘特定奖励 -1还原 1增加金币收益buff 2金币 3增加钻石 4增加金币收益buff"},
    {"v7", "用餐完毕给好评（除普通用餐区）  1开启 0关闭"},
    {"v8", "SDK测试 1测试bugly 2跳转谷歌商店"},
    {"v9", "用餐中途离开去的地方 1厕所 2购买食物 0还原"},
    {"v10", "餐厅容纳人数(重启后会重置) 1加100 2减100"},
    {"v11", ""},
    {"v12", "好评引导满足条件就触发并且弹出好评引导 1开启 0关闭"},
    {"v13", "查看通过特殊顾客招来的顾客加钱效果 1开启 0关闭"},
    {"v14", "100%出现评论 1开启 0关闭"},
    {"v15", "魔术师的buff 100%生成高级客户 1开启 0关闭"},
    {"v16", "测试UI穿透问题 1开启 0关闭"},
    {"v17", ""},
    {"v18", "测试标记 1开启 0关闭"},
    {"v19", "没有食物后扣完心情值的标记 1开启 0关闭"},
    {"v20", "用餐中100%出现表情 填0-5 吧台也会随机出现表情"},
    {"v21", "切换章节"},
    {"v22", ""},
    {"v23", "100%生成单人顾客 1开启 0关闭"},
    {"v24", "去用擦的区域（前提用餐的区域解锁了） 0 二楼包间 1 一楼露台 2 吧台 4 一楼普通用餐 -1还原"},
    {"v25", "1强行匹配成功(和图鉴解锁没有冲突) 2强行匹配失败 0原有逻辑"},
    {"v26", "顾客只从中间的路上行走 并开启日志 1开始 0关闭"},
    {"v27", "红色日志 1开始 0关闭"},
    {"v28", "通过图鉴Id解锁图鉴"},
    {"v29", "关掉离线暂停界面"},
    {"v30", "关闭离线收益(这个数据存储了 关掉游戏重新进入还是生效的)  1开启 0关闭"},
    {"v31", ""},
    {"v32", ""},
}};

// kDoorSeconds is the wait between starting the door animation and changing the scene.
constexpr float kGuideSpeed = 10, kDoorSeconds = 0.2f;
constexpr int kSpawnWeight = 1000;

economy::ItemPropsManager& Wallet() {
    return economy::ItemPropsManager::Intance();
}

/// The whole stars that the restaurant can hold, over five.
float ShareOfStars() {
    // The cast keeps the fraction, which the callers round in their own ways: 12 stars give 2.4,
    // not 2.
    return static_cast<float>(economy::BuildMgr::State().allStarNum) / 5;
}

int Index(SwitchOnoffKey key) {
    return static_cast<int>(key);
}

}  // namespace

SwitchOnOffElements& SwitchOnOffElements::Instance() {
    static_assert(kTexts.size() == kSwitchCount);
    return Service<SwitchOnOffElements>();
}

SwitchOnOffElements::SwitchOnOffElements() {
    // The array has no initializer of its own, so this gives each switch a defined value. Switches
    // not registered below keep the 1.
    onoff_dict_.fill(1);
    // Each value is read inside its own try block, so a source that fails is logged, keeps the 1
    // and doesn't stop the rest from being read.
    const auto registered = [&](SwitchOnoffKey key, const std::function<int()>& value) {
        try {
            onoff_dict_[Index(key)] = value();
        } catch (const std::exception& error) {
            LogError(fmt::format("Register<{0}> Error", Name(key)));
            LogError(error.what());
        }
    };
    registered(K::TEST, [] { return 1; });
    registered(K::TestValue1, [] { return static_cast<int>(SwitchOnOffPanel::testValue1); });
    registered(K::TestValue2, [] { return static_cast<int>(SwitchOnOffPanel::testValue2); });
    registered(K::AddCoinStar, [] { return 10; });
    registered(K::FastAddData, [] { return 1; });
    registered(K::ChangeMission, [] {
        const auto& mission = screens::MissionMgr::Instance().tableData;
        // Caught by registered above: with no mission loaded the switch starts at 1.
        if (!mission) throw std::runtime_error("no mission is loaded");
        return mission->ID;
    });
    registered(K::timeScale, [] { return 10; });
    registered(K::AllRole, [] { return 5; });
    // This one and v30 start from the setting in force rather than a constant, so the panel
    // doesn't misstate it.
    registered(K::KeepNum, [] { return PlayerDataMgr::Record().gameComSettingSer->isSaveData ? 1 : 0; });
    registered(K::v30, [] { return MDebugMgr::OffIncomeTag() ? 1 : 0; });
}

std::string_view SwitchOnOffElements::Name(SwitchOnoffKey key) {
    // NUM is one past the last entry, so it is answered before at(), which would throw.
    return key == K::NUM ? "NUM" : kTexts.at(Index(key)).name;
}

std::string_view SwitchOnOffElements::Help(SwitchOnoffKey key) {
    return key == K::NUM ? "" : kTexts.at(Index(key)).help;
}

bool SwitchOnOffElements::HasSwitch(SwitchOnoffKey key) {
    // The numbers of these keys stay reserved. Removing one from the enum would shift all the
    // later switches.
    return key != K::Unused13 && key != K::v11 && key != K::v17 && key != K::v22 && key != K::NUM;
}

void SwitchOnOffElements::SetValue(SwitchOnoffKey key, int value) {
    // NUM falls outside the range too, so it can't write past the array.
    if (Index(key) < 0 || Index(key) >= kSwitchCount) return;
    // Cleared before each run, so that the panel closes just when this run's case asks for it and
    // not because an earlier one did.
    isHidePanle = false;
    // For AllRole the stored number matters in itself, since WatchDog takes its level from it.
    onoff_dict_[Index(key)] = value;
    LogWarning(fmt::format("{}  SetValue  {}", Name(key), value));
    Run(key, value);
    if (isHidePanle) SwitchOnOffPanel::OnHide();
}

void SwitchOnOffElements::Run(SwitchOnoffKey key, int v) {
    MDebugMgr& flags = Switches();
    auto& customers = customers::CustomerMgr::Shared();
    switch (key) {
        case K::TEST: CustomerLogic::AddTestCn(v, 1); break;
        case K::TestValue1: UIMgr::ShowPanel<services::PublicizePanel>(); break;
        case K::AddItemNum:
            if (v == 1) Wallet().AddItem(economy::CurrencyType::Diamond, 1000);
            // Rounds to the nearest whole star: with room for 12 the share is 2.4 and 2 are added,
            // with room for 8 it is 1.6 and again 2 are added.
            if (v == 2) Wallet().AddItem(economy::CurrencyType::Star, static_cast<int>(std::lround(ShareOfStars())));
            break;
        case K::AddCoinStar: {
            BigInteger coins = Wallet().GetItemNum(economy::CurrencyType::Coin);
            // An empty purse counts as 100, or multiplying it would add nothing: 10 then adds 900.
            if (coins == 0) coins = 100;
            // What is held already makes up one of the v parts, so just the rest is added: 500
            // coins and a 10 add 4500, for 5000 in all. A 0 passes -500.
            Wallet().AddItem(economy::CurrencyType::Coin, coins * (v - 1));
            break;
        }
        case K::ShowAd: {
            // The list must hold at least two entries, one for each offer.
            const auto& offerTimes = config::AppConst().comIntParam4;
            Events().TriggerEvent(EventKey::AdSpotEvent, services::AdSpotEventData{0, offerTimes.at(0), 0});
            Events().TriggerEvent(EventKey::AdSpotEvent, services::AdSpotEventData{1, offerTimes.at(1), 0});
            // Asks SetValue to close the panel once Run returns.
            isHidePanle = true;
            break;
        }
        case K::FastAddData:
            if (v != 1) break;
            // 100 billion is beyond a 32-bit integer, hence the BigInteger.
            Wallet().AddItem(economy::CurrencyType::Coin, BigInteger(100'000'000'000));
            // Four and a half shares, with the fraction cut off at the end: room for 12 stars
            // gives 9.6 + 1.2 = 10.8, so 10 are added.
            Wallet().AddItem(economy::CurrencyType::Star, static_cast<int>(ShareOfStars() * 4 + ShareOfStars() * 0.5f));
            break;
        case K::ChangeMission: screens::MissionMgr::Instance().SetMissionId(v); break;
        // The clock floors it at 0: time can stop but never run back.
        case K::timeScale: Time::SetScale(static_cast<float>(v)); break;
        case K::DebugPanel:
            // Does nothing in a run that has no DebugTools. During the tutorial, ShowOrHidePanel
            // speeds time up instead of opening.
            if (const auto panel = DebugTools::Existing()) panel->ShowOrHidePanel();
            break;
        // Numbers other than 1 put back -1, the value for off.
        case K::FastCreateCus: customers.faseCreateNum = v == 1 ? 10 : -1; break;
        // The unlocking happens for any number typed. The number itself sets the lowest level that
        // WatchDog draws.
        case K::AllRole:
            CustomerLogic::UpdateUnlockAllData();
            activities::LoveDataMgr::Instance().UnlockAllHandBook();
            Events().TriggerEvent(EventKey::CusRedRoot);
            break;
        case K::KeepNum:
            // Set before the record is written, so that the file holds the new choice.
            PlayerDataMgr::Record().gameComSettingSer->isSaveData = v == 1;
            // Past the rule that stops saving, or turning saving off would never be stored.
            SerializHelp::SerializeFile(AB_ResFilePath::PlayerMainDataSavePath(), PlayerDataMgr::Record());
            break;
        case K::ADActivity:
            // Only the wheel and the carnival have an offer; any other number would name nothing.
            if (v == services::Activity::kWheel || v == services::Activity::kCarnival) {
                Events().TriggerEvent(EventKey::AdActivityEvent, services::AdSpotEventData{v, 30, 0});
            }
            isHidePanle = true;
            break;
        case K::FastCostFood: economy::BuildDataMgr::Instance().isOnceClearAllFood = v == 1; break;
        // Where a case compares with 1, any other number switches the setting off, so 2 or -1 acts
        // like 0.
        case K::v1: scene::LocalCommonUtil::evaTxtTag = v == 1; break;
        case K::v2: staff::ChairRubbishMgr::Instance().isFastAddRubble = v == 1; break;
        case K::v3: customers.goWcTag = v == 1; break;
        // Settings with several choices take the number as typed, with no check of its range.
        case K::v4: flags.diningEndTag = v; break;
        case K::v5: flags.GoColaTag = v == 1; break;
        case K::v6: flags.LotteryAwardTag = v; break;
        case K::v7: flags.GoodEvaNeedMvs = v; break;
        case K::v8:
            if (v == 1) {
                LogError("####这是QuorBuglySDK的异常测试日志！！！！！！！");
                services::BuglyClient::Instance().TestCrash();
            }
            if (v == 2) services::QuorAndroidUtils::Instance().JumpToGooglePlay();
            break;
        case K::v9: flags.diningHalfWayLeaveTag = v; break;
        case K::v10: {
            // A reference, so the changes below go straight into the restaurant's state.
            int& seats = economy::BuildMgr::State().allUnlockSeatNum;
            if (v == 1) seats += 100;
            // Taking away needs more than 100 seats, so the count stays above zero: 150 becomes
            // 50, while 100 stays 100.
            if (v == 2 && seats > 100) seats -= 100;
            break;
        }
        case K::v12:
            // The flag is in place before the call below, which is made for either value.
            flags.PraiseGuideTag = v == 1;
            services::PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
            isHidePanle = true;
            break;
        case K::v13: flags.BuffCusFlyMoneyTag = v == 1; break;
        case K::v14: flags.ShowEvaTag = v == 1; break;
        case K::v15: flags.MagicBuff = v == 1; break;
        // The sense is reversed: 1 clears this flag and any other number sets it.
        // NoFoodHaveFoodTag below works the same way.
        case K::v16: flags.UIOnClickTag = v != 1; break;
        case K::v18: flags.DebugTab = v == 1; break;
        case K::v19: flags.NoFoodHaveFoodTag = v != 1; break;
        case K::v20: flags.targetDiningExpTag = v; break;
        case K::v21:
            Events().TriggerEvent(EventKey::PlayDoorAni, std::array<int, 2>{1, 0});
            // The scene changes after the delay, when Run has long returned, so v is captured by
            // value.
            CoroutineManager::Instance().DelayToDo(kDoorSeconds, [v] { SceneChangeMgr::Instance().EnterLoadIng(v); });
            break;
        case K::v23: flags.SingleCusTag = v == 1; break;
        case K::v24: flags.testTargetLine = v; break;
        case K::v25:
            flags.diningMatchTag = v;
            isHidePanle = true;
            break;
        case K::v26: flags.cusLineTag = v == 1; break;
        case K::v27: flags.IsOpenComLog = v == 1; break;
        case K::v28: TestCouple(v); break;
        case K::v29: flags.OffPauseTag = v == 1; break;
        // This setting lives behind OffIncomeTag rather than among the flags; the constructor and
        // Reload read it from there.
        case K::v30: MDebugMgr::OffIncomeTag() = v == 1; break;
        default: break;
    }
}

// Sets up one couple for testing: clears its mood value, brings in its partners as test customers
// and makes them likely to appear.
void SwitchOnOffElements::TestCouple(int id) {
    const auto couple = config::LoveMap_DataBase::GetPropertyByID(id, -1);
    // An id that isn't in the table turns the test off and changes nothing else.
    Switches().TestLoveMapTag = static_cast<bool>(couple);
    if (!couple) return;
    Switches().loveMoodValues[couple->id] = 0;
    // Each call makes every other customer rare, so the weights are raised once both are in.
    std::vector<customers::CustomerModelPtr> partners;
    for (const config::Ints* condition : {&couple->triggerConditionId1, &couple->triggerConditionId2}) {
        // The first two numbers of a condition are the arguments for AddTestCn. A shorter list is
        // passed over, so a couple can yield two partners, one or none.
        if (condition->size() >= 2) partners.push_back(CustomerLogic::AddTestCn((*condition)[0], (*condition)[1]));
    }
    for (const auto& partner : partners) {
        // AddTestCn may have given back nothing for a partner, so each is checked before its
        // weight is set.
        if (partner) partner->SetWeight(kSpawnWeight);
    }
}

void SwitchOnOffElements::TestCode(int i) {
    if (i == 1) UIMgr::ShowPanel("CarnivalPanel");
    constexpr struct { int id, slot; } kStock[] = {{22006, 0}, {22006, 1}, {12013, 0}};
    // Actions 2 to 4 pick entries 0 to 2 of the table: 3 adds one of item 22006 in slot 1. The
    // range check keeps other numbers from reading outside it.
    if (i >= 2 && i <= 4) economy::BuildDataMgr::Instance().AddStock(kStock[i - 2].id, 1, kStock[i - 2].slot, 0, true);
    // The panel closes whatever the number was.
    SwitchOnOffPanel::OnHide();
}

void SwitchOnOffPanel::Bind(Fields& fields) {
    BIND(ItemRoot, itemTemplate, window, closeBtn);
}

bool SwitchOnOffPanel::RunAction(std::string_view name) {
    for (int i = 1; i <= 4; ++i) {
        // Accepts TestCode1 to TestCode4. The comma runs the action and then returns true; false
        // below tells the caller that the name isn't one of these.
        if (name == fmt::format("TestCode{}", i)) return SwitchOnOffElements::Instance().TestCode(i), true;
    }
    return false;
}

void SwitchOnOffPanel::OnWake() {
    // The static ShowPanel and OnHide work through this handle and do nothing until it is set.
    Instance = this;
    closeBtn->onClick.Add(this, &SwitchOnOffPanel::OnCloseBtn);
    itemTemplate->SetActive(false);
    window->SetActive(false);
}

void SwitchOnOffPanel::OnDestroy() {
    // A newer panel may have woken before the old one is destroyed, and its handle must survive.
    if (Instance == this) Instance = nullptr;
}

void SwitchOnOffPanel::OnStart() {
    for (int number = 0; number < kSwitchCount; ++number) {
        const auto key = static_cast<SwitchOnoffKey>(number);
        // Leaves out 13, 26, 32 and 37. The remaining rows keep their enum numbers, so the
        // numbering on screen has gaps.
        if (!SwitchOnOffElements::HasSwitch(key)) continue;
        // One row that fails is logged and the loop goes on with the next.
        try {
            const Handle<Node> row = Instantiate(itemTemplate, ItemRoot);
            row->name = fmt::format("switch{}", number);
            // OnWake switched the template off, so each row is switched on here to be seen.
            row->SetActive(true);
            rows.push_back(row->Get<SwitchOnOffItem>());
            rows.back()->UpdateInfo(key, getSwitchOnoffValue(key));
        } catch (const std::exception& error) {
            LogError(fmt::format("UpdateInfo<{0}> Error", getSwitchOnoffName(key)));
            LogError(error.what());
        }
    }
}

void SwitchOnOffPanel::ShowPanel() {
    if (Instance) Instance->window->SetActive(true);
}

void SwitchOnOffPanel::OnHide() {
    if (Instance) Instance->window->SetActive(false);
}

bool SwitchOnOffPanel::IsShown() const {
    return window->IsActive();
}

void SwitchOnOffItem::Bind(Fields& fields) {
    BIND(ItemDes, Input, isModelCounter);
}

void SwitchOnOffItem::OnWake() {
    // NUM marks the row as the model counter, which makes NotifySubmit show a count instead of
    // running a switch.
    if (isModelCounter) mKey = K::NUM;
    Input->onSubmit.Add(this, [this](const std::string&) { NotifySubmit(); });
}

void SwitchOnOffItem::UpdateInfo(SwitchOnoffKey key, int value) {
    mKey = key;
    const std::string_view help = SwitchOnOffElements::Help(key);
    Input->SetText(std::to_string(value));
    Input->label->SetFontSize(25);
    // The number shown is the enum value, not the one in the name: the row for v1 starts with 16.
    // Switches without a help text, such as v31, show their name.
    ItemDes->SetText(fmt::format("<color=red>{}:</color>{}", static_cast<int>(key),
                                 help.empty() ? SwitchOnOffElements::Name(key) : help));
}

// Runs each time the row is enabled. The game can change these three settings without going
// through SetValue, so the number kept in SwitchOnOffElements may be out of date.
void SwitchOnOffItem::Reload() {
    if (mKey == K::v30) Input->SetText(MDebugMgr::OffIncomeTag() ? "1" : "0");
    if (mKey == K::KeepNum) Input->SetText(PlayerDataMgr::Record().gameComSettingSer->isSaveData ? "1" : "0");
    if (mKey == K::ChangeMission) {
        // With no mission loaded the row keeps the text it had.
        if (const auto& mission = screens::MissionMgr::Instance().tableData)
            Input->SetText(std::to_string(mission->ID));
    }
}

void SwitchOnOffItem::NotifySubmit() {
    if (mKey == K::NUM) {
        const Handle<ModelDebug> test = ModelDebug::Instance;
        // The count replaces whatever was typed, and reads 0 when no load test is in the scene.
        Input->SetText(fmt::format("Model Num: {}", test ? test->GetModelCount() : 0));
        Input->label->SetFontSize(20);
        return;
    }
    // What the row shows is what runs, so text that is not a number runs the switch as 1.
    const std::optional<int> parsed = TryParseInt(Input->GetText());
    if (!parsed) Input->SetText("1");
    const int value = parsed.value_or(1);
    // The row holds no handle to its panel, so it looks through its ancestors and uses the nearest
    // one. A row outside a panel runs nothing.
    for (Handle<Node> up = node->Parent(); up; up = up->Parent()) {
        if (const auto panel = up->Get<SwitchOnOffPanel>()) return panel->setSwitchOnoffValue(mKey, value);
    }
}

void ZqDebugTools::Bind(Fields& fields) {
    BIND(isRunInBackground, panelBtn, showFpsTxt);
}

void ZqDebugTools::OnWake() {
    Device::SetRunsInBackground(isRunInBackground);
    panelBtn->onClick.Add(this, &ZqDebugTools::OnPanelBtn);
}

void ZqDebugTools::OnPanelBtn() {
    if (screens::GuideMgr::Instance().isGuideIng) {
        // Drops the timer of an earlier press, so pressing again restarts the one-second wait
        // instead of adding a second timer.
        StopTimers(this);
        TipCommonTool::Instance().ShowTip("引导的阶段 不允许调试调试面板 但是会加速");
        After(1, [] { Time::SetScale(kGuideSpeed); });
        return;
    }
    SwitchOnOffPanel::ShowPanel();
    LogInfo("DebugSwicthPanel");
}

void ZqDebugTools::OnUpdate() {
    if (meter.UpdateTick()) showFpsTxt->SetText(fmt::format("Fps:{}", meter.mLastFps));

    // The panel may wake later than this component, so the lookup is repeated until it succeeds.
    if (!switchOnOffPanel) switchOnOffPanel = SwitchOnOffPanel::Instance;
    // Letter keys are ignored during text entry, or typing a w into a field would close the panel.
    // The arrow keys below have no such check.
    if (Input::KeyPressed(Key::W) && switchOnOffPanel && !Input::IsTextEntry()) {
        switchOnOffPanel->IsShown() ? SwitchOnOffPanel::OnHide() : SwitchOnOffPanel::ShowPanel();
    }
    if (Input::KeyPressed(Key::Up)) Time::SetScale(Time::Scale() + 1);
    // From normal speed one press brings the scale to 0, and the clock keeps further presses from
    // going below that.
    if (Input::KeyPressed(Key::Down)) Time::SetScale(Time::Scale() - 1);
    // Almost stops time without setting the scale to 0. R returns to normal speed and T runs at
    // 20.
    if (Input::KeyPressed(Key::E) && !Input::IsTextEntry()) Time::SetScale(0.001f);
    if (Input::KeyPressed(Key::R) && !Input::IsTextEntry()) Time::SetScale(1);
    if (Input::KeyPressed(Key::T) && !Input::IsTextEntry()) Time::SetScale(20);
}

}  // namespace devtools
