// Who arrives and how often, how much they buy, and how many are lost.
#pragma once

#include <array>

#include "customers/catalogue/customer_model.h"

namespace customers {

/// For GetCpCusIndexs: by weight, or led by one of the grandest.
inline constexpr int kAnyGrade = -1;
inline constexpr int kHighGrade = 2;

namespace CustomerLogic {

/// Pairs a minute, at most 60.
int GetCnflowNum();
/// Seconds until the next pair.
int GetCreateCnTime();
/// `num` uneven waits that add up to `second`.
std::vector<int> GetCnFlow(int second, int num);
/// Drops this minute's schedule. With isNote the next pair comes almost at once.
void ResetCnFlow(bool isNote);

/// Both are null unless the pool has both genders. A high-grade draw may sort the pool.
std::array<CustomerModelPtr, 2> GetCpCusIndexs(CustomerModels& allCus, int dataType);
/// 0 a mixed pair, 1 two of gender 1, 2 two of the other.
int GetSixType();
/// Any unlocked variant; null if there is none.
CustomerModelPtr GetCpCus();
int GetNCCreateIndex();

/// How many stalls a customer visits.
int GetCanBuyFoodNum(bool isAddNum);
/// `gjNum` is the number of cubicles less one.
bool GetWCISCanQueue(int gjNum, int queueNum);
int GetRMoodValueByWaitTime(float waitTime);

void AddOutFlowNum();
/// Lost customers since launch, and for each minute of it.
int outFlowCusNum();
int OutFlowEff();

/// The roses won during that many minutes away.
void AddOfferRoseNum(int min);

}  // namespace CustomerLogic
}  // namespace customers
