// Picks what a customer says at a moment of the visit, and hands it to the speech bubbles.
#pragma once

#include <map>

#include "config/tables/evaluations.h"
#include "framework/base/singleton.h"

namespace customers {

class CustomerNor;

enum class EvaEventType {
    ZDQ = 1,   // the reception
    CJQ = 2,   // the tray lines
    TWQ = 3,   // the stalls
    YCQ = 4,   // the dining areas
    BTQ = 5,   // the bar, and dirt
    WSJQ = 6,  // the toilets
    Z = 7,     // praise and small talk
    TC = 8,    // the vending machine
};

struct Moment {
    EvaEventType type;
    int param;
    bool operator==(const Moment&) const = default;
};

namespace moment {
inline constexpr Moment kNoRoomAtDesk{EvaEventType::ZDQ, 1};
inline constexpr Moment kNowhereToWait{EvaEventType::ZDQ, 2};
inline constexpr Moment kTrayLineFull{EvaEventType::CJQ, 2};
inline constexpr Moment kSoldOut{EvaEventType::TWQ, 3};
inline constexpr Moment kShabbyStall{EvaEventType::TWQ, 4};
inline constexpr Moment kNoTableUpstairs{EvaEventType::YCQ, 1};
inline constexpr Moment kShabbyTable{EvaEventType::YCQ, 2};
inline constexpr Moment kPlainSecondFloor{EvaEventType::YCQ, 3};
inline constexpr Moment kSecondFloorShut{EvaEventType::YCQ, 4};
inline constexpr Moment kTerraceShut{EvaEventType::YCQ, 5};
inline constexpr Moment kPlainTerrace{EvaEventType::YCQ, 6};
inline constexpr Moment kDirtySeats{EvaEventType::BTQ, 1};
inline constexpr Moment kBarFull{EvaEventType::BTQ, 2};
inline constexpr Moment kNoBar{EvaEventType::BTQ, 3};
inline constexpr Moment kToiletsFull{EvaEventType::WSJQ, 1};
inline constexpr Moment kMatched{EvaEventType::Z, 1};
inline constexpr Moment kLovelySecondFloor{EvaEventType::Z, 4};
inline constexpr Moment kLovelyTerrace{EvaEventType::Z, 5};
inline constexpr Moment kCleanToilets{EvaEventType::Z, 6};
inline constexpr Moment kLateAnswer{EvaEventType::Z, 7};
inline constexpr Moment kYouAreLate{EvaEventType::Z, 8};
inline constexpr Moment kMachineEmpty{EvaEventType::TC, 1};
}  // namespace moment

/// The least mood at which somebody has a kind word for a room.
inline constexpr int kMoodForPraise = 50;

/// The names that fill a line's gaps.
using TextReferences = std::vector<std::vector<int>>;

class CusEvaluationMgr : public SingleClass<CusEvaluationMgr> {
public:
    using Row = config::NewEvaluate_Property;

    void Init() override;
    void AddEva(const Row& row);
    config::RowPtr<Row> GetEvasType(EvaEventType type, int param) const;

    /// True if a line was sent. `txtRatio` is the chance of words rather than a picture; -1 takes the row's.
    bool TargetBubble(CustomerNor& cn, EvaEventType evaEventType, int param, const TextReferences& paramStr = {},
                      int txtRatio = -1);

    bool isUserBubble = true;

private:
    std::map<EvaEventType, std::vector<const Row*>> evas;
};

inline bool Say(CustomerNor& cn, Moment moment, const TextReferences& names = {}) {
    return CusEvaluationMgr::Instance().TargetBubble(cn, moment.type, moment.param, names);
}

}  // namespace customers
