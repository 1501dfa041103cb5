// The kinds of bubble that float over the scene. ui_bb_node.cpp has the template of each.
#pragma once

namespace scene::BBType {

enum : int {
    Collect = 1,
    IncomeText = 2,
    TakeMealWait = 3,
    CollectAgain = 4,
    StallSign = 5,
    MissionTag = 6,
    MoodBar = 7,
    OutOfStock = 8,
    Restocking = 9,
    SeatsFull = 10,
    DiningBar = 11,
    CoupleWait = 12,
    CoupleTag = 13,
    AreaSign = 14,
    DateSuccess = 15,
    DateFailure = 16,
    CommonWait = 17,
    Roses = 18,
    Emotion = 19,
    BarWait = 20,
    Test = 100,
    CustomerDebug = 101,
    WaiterTips = 10001,
    HandOver = 10002,
    VendingMoney = 10003,
    StockAccelerate = 10004,
    Mascot = 10005,
    GachaAward = 10006,
};

}  // namespace scene::BBType
