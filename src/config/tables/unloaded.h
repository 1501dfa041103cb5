// Families that are declared but never loaded: their holders stay empty.
#pragma once

#include "config/table.h"

namespace config {

// clang-format off

#define PlayerName_COLUMNS(X) \
    X(int, id) \
    X(String, randomName)
// A column list is an X macro with one X(type, name) per column, and SINGLE_TABLE also takes the
// name of the key column, which has to be spelled as in the list: id here, ID in Global.
// Restaurant, StaffType and RankList name no key and go through SINGLE_LIST instead.
// TANWEI_COLUMNS and ZHUANGSHI_COLUMNS are aliases of SHESHI_COLUMNS, so a column changed there
// changes three families at once. A new last column needs a backslash on the line before it, and a
// // comment inside a list would swallow the columns after it, because the backslash joins the
// lines first.
SINGLE_TABLE(PlayerName, id)

#define Global_COLUMNS(X) \
    X(int, ID) \
    X(Ints, RInt)
SINGLE_TABLE(Global, ID)

#define SplitArray_COLUMNS(X) \
    X(int, ID) \
    X(String, TestStr_1) \
    X(String, TestStr2) \
    X(int, TestInt) \
    X(Long, TestLong) \
    X(float, TestFloat) \
    X(Strings, TestStr1Arr) \
    X(BigInteger, TestBigInter) \
    X(double, TestDouble) \
    X(Strings, TestStr1Arr2) \
    X(Strings, TestMArray)
SINGLE_TABLE(SplitArray, ID)

#define NewTest_COLUMNS(X) \
    X(int, ID) \
    X(BigInteger, TestB) \
    X(float, Testf) \
    X(Floats, TestC)
SINGLE_TABLE(NewTest, ID)

#define AreaUnlockOrder_COLUMNS(X) \
    X(int, ID) \
    X(String, BZ) \
    X(int, UnLockOrder)
SINGLE_TABLE(AreaUnlockOrder, ID)

#define BuildBase_COLUMNS(X) \
    X(int, ID) \
    X(Ints, Build_name) \
    X(Ints, Build_intro) \
    X(int, Type)
SINGLE_TABLE(BuildBase, ID)

#define Restaurant_COLUMNS(X) \
    X(int, restaurant_ID) \
    X(Ints, Build_name) \
    X(Ints, Build_intro)
SINGLE_LIST(Restaurant)

#define Toilet_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(Ints, name) \
    X(Ints, desc) \
    X(int, level) \
    X(float, time) \
    X(int, durability) \
    X(int, moodValue) \
    X(int, price)
SINGLE_TABLE(Toilet, id)

#define BarBaseData_COLUMNS(X) \
    X(int, id) \
    X(int, areaId) \
    X(int, level) \
    X(String, foodIcon) \
    X(int, FoodMaxLevel) \
    X(Long, FoodSell) \
    X(Long, AddFoodPrice) \
    X(Long, FoodPrice) \
    X(BigInteger, BuildPrice) \
    X(int, occupyPower) \
    X(Ints, barName) \
    X(Ints, barIntro)
SINGLE_TABLE(BarBaseData, id)

#define BarCapacity_COLUMNS(X) \
    X(int, id) \
    X(int, type) \
    X(int, foodLevel) \
    X(int, occupyPower) \
    X(int, price)
SINGLE_TABLE(BarCapacity, id)

#define Kitchen_COLUMNS(X) \
    X(int, ID) \
    X(String, Icon)
SINGLE_TABLE(Kitchen, ID)

#define BarWaiterStaff_COLUMNS(X) \
    X(int, id) \
    X(int, level) \
    X(float, moodValue) \
    X(BigInteger, price)
SINGLE_TABLE(BarWaiterStaff, id)

#define StaffType_COLUMNS(X) \
    X(int, SkillType) \
    X(int, Level) \
    X(Ints, SkllParam) \
    X(int, EmpPrice) \
    X(int, QuaTime) \
    X(int, star)
SINGLE_LIST(StaffType)

#define CustomerNewNormal_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(Ints, Name) \
    X(Ints, LockIntro) \
    X(String, Asset) \
    X(String, aniName) \
    X(int, gender) \
    X(int, initLocal) \
    X(int, creatWeight) \
    X(int, mustGoStall) \
    X(int, initMoodValue) \
    X(int, AddMoodValue) \
    X(int, costMoodValue) \
    X(int, secondMealRatio) \
    X(int, goWcRatio) \
    X(int, takeNumberAddTime) \
    X(int, tMAddTime) \
    X(int, foodAddTime) \
    X(int, diningAddTime) \
    X(int, wCAddTime) \
    X(int, enduranceAddTime)
SINGLE_TABLE(CustomerNewNormal, ID)

#define CusFashion_COLUMNS(X) \
    X(int, ID) \
    X(int, StallId) \
    X(int, GTNum) \
    X(int, FashionId)
SINGLE_TABLE(CusFashion, ID)

#define Evaluate_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, EvaEventType) \
    X(Ints, Eva) \
    X(int, EveType) \
    X(int, StallId) \
    X(int, CusId) \
    X(int, AreaId) \
    X(int, Prob)
SINGLE_TABLE(Evaluate, ID)

#define guide_step_COLUMNS(X) \
    X(int, ID) \
    X(String, bz) \
    X(int, step) \
    X(String, lightAnchor) \
    X(int, AnchorType)
SINGLE_TABLE(guide_step, ID)

#define RankList_COLUMNS(X) \
    X(int, Robot) \
    X(String, ChineseName) \
    X(String, EnglishName) \
    X(String, IconStr) \
    X(String, PlayerRandNameCN) \
    X(String, PlayerRandNameEN) \
    X(String, IconStr2)
SINGLE_LIST(RankList)

#define CARD_COLUMNS(X) \
    X(int, ID) \
    X(String, name) \
    X(String, fanyi) \
    X(String, jieshao) \
    X(String, tiaojian)
SINGLE_TABLE(CARD, ID)

#define SuggestBox_COLUMNS(X) \
    X(int, id) \
    X(String, bz) \
    X(Strings, asset)
SINGLE_TABLE(SuggestBox, id)

#define SHESHI_COLUMNS(X) \
    X(int, ID) \
    X(String, name) \
    X(int, GOLD) \
    X(int, type) \
    X(int, star)
SINGLE_TABLE(SHESHI, ID)

#define Device_COLUMNS(X) \
    X(int, ID) \
    X(Ints, Build_name) \
    X(Ints, Build_intro)
SINGLE_TABLE(Device, ID)

#define DeviceLevel_COLUMNS(X) \
    X(int, ID) \
    X(int, Level) \
    X(int, Type) \
    X(int, Unlock_coin) \
    X(int, Need_star) \
    X(int, Capacity_num) \
    X(String, Path_num) \
    X(int, Stay_time)
SINGLE_TABLE(DeviceLevel, ID)

#define TANWEI_COLUMNS SHESHI_COLUMNS
SINGLE_TABLE(TANWEI, ID)

#define ZHUANGSHI_COLUMNS SHESHI_COLUMNS
SINGLE_TABLE(ZHUANGSHI, ID)

// clang-format on

}  // namespace config
