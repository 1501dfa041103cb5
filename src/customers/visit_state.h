// Where a customer is in the visit, and what a couple tells each other on the way.
#pragma once

namespace customers {

enum class NCSuatus {
    Null = -3,   // between steps: arriving starts nothing
    Other = -2,  // at the vending machine, or on a detour
    Pedestrian = -1,
    RestArea = 0,
    Enter = 1,
    TakeMeal = 2,
    TrayMakeMeal = 3,
    BuyFood = 4,
    HangOut = 5,
    EnterDiningQuque = 6,
    DiningQuque = 7,
    Dining = 8,
    GoWC = 9,
    Leave = 10,
};

/// "panzi" is the empty tray.
enum class NormalRoleStatus { Breath, Breath_meal, Breath_panzi, Move, Move_meal, Move_panzi, Sit, clear };

/// A line, place, seat or tag that hasn't been chosen.
inline constexpr int kUnset = -1;
/// One that was asked for and refused.
inline constexpr int kNoRoom = -2;

// What lineIndex means in each state. In TakeMeal and at the vending machine it is the number of the line.

/// At a counter of any kind, with the wait bar running.
inline constexpr int kBeingServed = -1;
/// Set by ChurnCn, in Enter and TakeMeal.
inline constexpr int kRefused = 5;

namespace EnterLine {
enum : int { GuideArriving = 0, FromStreet = 1, ToQueue = 2, InQueue = 3, AtCounter = 4, Done = 5 };
}
namespace StallLine {
enum : int { ToStall = 1, InQueue = 2, AtCounter = 3, NoFood = 4, Done = 5 };
}
namespace DiningLine {
enum : int { SecondFloor = 0, Terrace = 1, Bar = 2, Hall = 4 };
}
namespace WcLine {
enum : int { ToQueue = 0, CommonQueue = 1, CubicleQueue = 2, IntoCubicle = 3, Washbasin = 4 };
}
namespace LeaveLine {
enum : int { ToDoor = 0, ToStreet = 3, TurnedAway = 4 };
}

/// The keys of CustomerNor::cpTag.
namespace CpTag {
enum : int {
    DiningLine = 0,
    Seat = 1,
    GuideSeated = 2,
    NumberTaken = 3,
    TrayWaitDone = 4,
    GotUpFor = 5,
    PartnerFinished = 6,
    PartnerNumberPlace = 7,
    TakeMealLine = 8,
    RestSeat = 9,
    Boosted = 10,
    TableReleased = 11,
    BoostedAtHead = 12,
    /// SetLocalCpTag never copies the tags from here on.
    SharedCount = 15,
    ExitPoint = 16,
    PartnerVends = 17,
    StopBuying = 18,
    TakeMealPlace = 21,
    PartnerInToilet = 22,
    BurstPlaceReturned = 24,
    ChatLine = 25,
    Count = 28,
};
}

/// Values of CpTag::GotUpFor.
namespace GotUpFor {
enum : int { Toilet = 1, SecondMeal = 2 };
}

}  // namespace customers
