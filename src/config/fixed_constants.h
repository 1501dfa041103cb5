// Ids, tags, limits and durations that are fixed in the program.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace config::APPConst {

// Markers on a customer.
inline constexpr int ReleaseSeatTag = 1;  // has handed its seat back
inline constexpr int newCusTag = 5000;
inline constexpr int BuyFoodEndTag = 5001;  // may follow its partner to the meal
inline constexpr int GoWcTag = 5002;
inline constexpr int isHaveSeatTag = 5003;  // keeps a seat while away
inline constexpr int isGoBt = 5004;         // is bound for the bar
inline constexpr int diningSucTag = 5005;   // finished a shared meal
inline constexpr int nxEnd = 5006;          // ran out of patience during a wait
inline constexpr int isDiningTag = 5007;
inline constexpr int nGlikeStallTag = 5008;  // was turned away by its favourite stall
inline constexpr int KljTag = 5009;          // bought at the vending machine
inline constexpr int cpSucTag = 5010;        // matched
inline constexpr int xxqTag = 5011;          // came alone and waits
inline constexpr int gTstatllTag = 5012;     // has chosen its next stall
inline constexpr int leaveTag = 5013;        // has left the take-meal line
inline constexpr int cnGuideTag1 = 5014;     // belongs to the tutorial
inline constexpr int cnBarEmoTag = 5015;
inline constexpr int cnDiningQueueTag = 5016;
inline constexpr int cnWcWaitTag = 5017;
inline constexpr int cpFileTag = 5018;  // failed to match
inline constexpr int eLQueueTag = 5019;
inline constexpr int TestTag = 10000;

// Buildings.
inline constexpr int psId = 12001;
inline constexpr int hbId = 12002;
inline constexpr int ssId = 12003;
inline constexpr int hxtId = 12004;  // brings the capsule machine
inline constexpr int zzbqlId = 12005;
inline constexpr int kfId = 12006;
inline constexpr int btId = 12007;  // the bar
inline constexpr int tgId = 12008;
inline constexpr int qklId = 12009;
inline constexpr int ggjId = 12010;
inline constexpr int ttgId = 12011;
inline constexpr int kejId = 12012;  // the vending machine
inline constexpr int kcId = 12013;   // the tutorial's stall
inline constexpr int slId = 12014;
inline constexpr int ptSeatId = 22001;  // ground hall seats
inline constexpr int elSeatId = 22003;  // second-floor seats
inline constexpr int ltSeatId = 22004;  // terrace seats
inline constexpr int cfId = 22005;
inline constexpr int tmId = 22006;  // the take-meal counter
inline constexpr int sytId = 22007;
inline constexpr int csId = 22008;
inline constexpr int ljtId = 22009;  // raises the match rate
inline constexpr int wcId = 22015;   // the cubicles
inline constexpr int xstId = 22017;  // the washbasin
inline constexpr int dzId = 22018;
inline constexpr int zdtId = 32002;  // the reception desk
inline constexpr int typeDesc = 32005;
inline constexpr int elLddId = 32007;
inline constexpr int wwhlId = 32008;
inline constexpr int btczId = 32009;  // rises with the bar
inline constexpr int btZWId = 32010;
inline constexpr int btSeatId = 32010;  // the bar seats
inline constexpr int ltPZId = 32011;
inline constexpr int yytId = 32012;
inline constexpr int qsxd = 32014;

// Areas.
inline constexpr int eLAreaId = 1;    // second floor
inline constexpr int btAreaId = 2;    // bar
inline constexpr int ptAreaId = 3;    // ground hall
inline constexpr int ctrkAreaId = 4;  // reception
inline constexpr int ckAreaId = 5;    // buffet
inline constexpr int wcAreaId = 6;    // toilets
inline constexpr int ltAreaId = 7;    // terrace
inline constexpr int kljAreaId = 9;   // vending
inline constexpr int kejAreaId = 9;

// Limits and staff.
inline constexpr int CusMaxMoodValue = 100;
inline constexpr int foodMaxLevel = 100;
inline constexpr int maxBuffetLevel = 40;
inline constexpr int MaxStage = 4;
inline constexpr int maxCommentNum = 100;
inline constexpr int MaxStarNum = 5;
inline constexpr int defaultSeatNum = 2;
inline constexpr int qhSeatNum = 2;
inline constexpr int staffMaxLevel = 50;
inline constexpr int nullStallId = -1;
inline constexpr int btFwy = 4;    // the bar waiter
inline constexpr int elFFYId = 3;  // the second-floor waiter
inline constexpr int jNHId = 2;    // the receptionist who speeds up numbers
inline constexpr int DiningWaitReduceMv = 10;
inline constexpr int cusMoveAddSpeed = 2;

// Speeds, and durations in seconds.
inline constexpr float cusMoveSpeed = 1.3f;
inline constexpr float MVShowTime = 1.5f;
inline constexpr float bulidEffTime = 3;
inline constexpr float moneyFlyTime = 1;
inline constexpr float speedUpRatio = 0.5f;
inline constexpr float createCouplesMinTime = 0.3f;
inline constexpr float createCouplesMaxTime = 0.5f;
inline constexpr float ShowRoseTime = 0.9f;
inline constexpr float EvaShowTxtTime = 10;
inline constexpr float barDiningDuring = 2;

// The floor's two axes, a little short of unit length.
inline const engine::Vec3 UpDir{0.7f, 0, 0.7f};
inline const engine::Vec3 RightDir{0.7f, 0, -0.7f};

/// The buildings that take the bar's new level.
inline constexpr std::array btAreaIds{btId, btczId};

}  // namespace config::APPConst
