// The keys of the event bus. A comment names the payload, where there is one.
#pragma once

namespace framework {

enum class EventKey {
    Start = 0,
    CubeGameEvent = 1,  // int: 1 when the tile game's main panel opens, 0 when it closes
    UnLockBuildEvent = 2,
    GetNewBuild = 3,
    SelectBuildEvent = 4,  // BuildDataModel of the building just set to a new level
    UdpatePlayData = 5,
    SpeRoleLeave = 6,         // int: identity code of the special guest that leaves
    SpeRoleTriggerEvent = 7,  // int: identity code of the special guest whose offer was taken
    NCDiningEnd = 8,
    FastCreateCnInTime = 9,           // int: number of high-level customers to send at once
    DancingPlayAction = 10,           // int: identity code of the dancer
    KitChenLevelChange = 11,          // int: new level of the second special building
    CheckoutCounterLevelUpdate = 12,  // int: new level of the first special building
    kejLevelChange = 13,              // int: new level of building 12012
    kejCollect = 14,
    SuccClearCEvent = 15,
    ItemNumUpdate = 16,          // int: item id whose amount changed (nothing when the power budget changed)
    EnterGetFoodPos = 17,        // int: stall id
    LeaveGetGoodPos = 18,        // int: stall id
    MoveCamerToTargetPos = 19,   // CameraMoveData (target position, move time)
    MoveCamerToTargetPos2 = 20,  // CameraViewMove (point, flag, area id)
    FocusOnTarget = 21,          // CameraMoveData
    ChangeCameraViewDis = 22,    // int: view distance step (0)
    StaffDataUpdate = 23,        // StaffDataModle of the hired or levelled staff
    SendBubbleData = 24,         // BubbleData
    SendWUIData = 25,
    FastCreateCusBuff = 26,  // int: number of customers to spawn at once
    CanceLoopBubble = 27,
    SendCBBData = 28,     // CBBData of a world bubble to show
    RecycleCBBData = 29,  // CBBData of a world bubble to return to its pool
    RecycleAllCBBData = 30,
    ISShowBBData = 31,         // CBBData of a world bubble to show or hide
    BuildComDataUdpate = 32,   // BuildDataModel
    BuildAreaDataUpdate = 33,  // BuildAreadInfo of the changed area
    SecFloorTip = 34,
    PlayDoorAni = 35,  // std::array<int, 2>: door status, door index
    CreateGuideCus = 36,
    CameraFollow = 37,    // Handle<Node> of the customer to follow, or nothing to stop
    WaiterWork = 38,      // WaiterEvent (stall id, working flag)
    RestAreaUpdate = 39,  // nothing, or the CustomerNor that stopped
    TackNumber = 40,
    TakeMealStockEvent = 41,
    RestAreaSeatNumUpdate = 42,  // int: index of the rest-area seat added
    StockUpdate = 43,            // StockUpdateEventData (stall id, index)
    UpdateUnLockOrder = 44,
    UIAni = 45,  // int: 0 when a tutorial step takes over the screen, 1 when it gives it back
    MissionUpdate = 46,
    MissionKillUpdate = 47,
    LanguageChange = 48,
    TableUsedTimesDecrease = 49,
    OnHidePartUI = 50,  // bool: true when a screen that covers the main bar opens (or a tutorial step starts), false
                        // when it closes
    CleanerWork = 51,   // std::array<int, 2>: building id, seat index
    StockWork = 52,     // StockUpdateEventData (stall id, index)
    ReceptionWork = 53,
    UnlockCookStatus = 54,  // nothing, or the tile-game piece that flies to the cook
    RubbleFull = 55,
    UpdateStallInventory = 56,  // int: stall id
    OnHideTopUI = 57,           // bool: true hides the top bar, false shows it
    UpdateCubeEvent = 58,
    RefreshBBStatus = 59,
    UpdateBBStatus = 60,
    AdSpotEvent = 61,       // AdSpotEventData (index, time, state)
    AdSpotCSEvent = 62,     // AdSpotEventData
    AdSpotBufferTime = 63,  // AdSpotEventData
    AdActivityEvent = 64,   // AdSpotEventData
    StallNumAdd = 65,
    SpeedUpBufferEvent = 66,
    CusRedRoot = 67,
    TestEvent = 68,
    ClearLocadCusCd = 69,  // int: 2
    ColaBubble = 70,
    GachaBubble = 71,  // bool
    CanAppearSpeCustomer = 72,
    ConnectRequest = 73,  // PickUpPointInfo of the stock staff asking
    BarWaiterPos = 74,    // int: the bar's new level
    ChargeFee = 75,       // int: staff slot (3 or 4) whose waiter collects the fee
    UpdateRedPoint = 76,
    StartGuideEnd = 77,
    UpdatePlayerInfo = 78,  // the chosen head-icon picture, or nothing
    AwardTip = 79,
    ShowNewHeadIcon = 80,  // the head-icon table row newly earned, or nothing
    Null = 81,
    ShowTipState = 82,  // int: tip code (2 not enough power, 4 not enough stars)
    SuperStock = 83,    // int: stall id
    UpdateRedPointStatus = 84,
    RankListBtn = 85,  // float: the player's stars
    CommonEvent = 86,  // nothing (the one-second refresh tick)
    RewardAd = 87,
    InsertAd = 88,
    StockOutEvent = 89,  // int: the vending machine's new stock
    PutOnGoodsBtn = 90,
    CloseBenefitPanel = 91,
    CleanerAccelerate = 92,
    ChapterChange = 93,
    End = 94,
};

}  // namespace framework
