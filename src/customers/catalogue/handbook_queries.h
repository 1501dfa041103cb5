// What the catalogue and the couples handbook read of the customers, and the special guests' seen marks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/activities.h"
#include "customers/catalogue/customer_model.h"

namespace customers {

/// One cell of the catalogue.
struct CusMapData {
    int id = 0;
    /// 1 an ordinary customer, 2 a special guest.
    int type = 1;
    config::RowPtr<config::CustomerNormal_Property> cp;
    config::RowPtr<config::CustomerSpecial_Property> csp;
    int index = 0;
    int orderIndex = 0;
    int newShowIndex = 0;
};

/// A row of the plain list of every customer and guest.
struct RoleMapData {
    std::string iconPath, name_text;
    /// 1 an ordinary customer, 2 a special guest.
    int type = 1;
    int id = 0;
};

namespace CustomerLogic {

/// True while the guest's catalogue entry has never been opened.
bool IsNewTagCS(int id);
void AdNewTagCS(int id);
/// Every guest met so far counts as seen.
void ClearNewTagCS();

std::vector<CusMapData> GetCmdByLevel(int level);
/// 1 one of each kind, 2 the special guests, -1 both; anything else nothing.
std::vector<CusMapData> GetAllCusData(int type);
std::vector<CusMapData> NewGetAllCusData(int type);
/// Every variant, then every special guest, by icon and name.
std::vector<RoleMapData> GetAllLockData();
int GetUnlockCusNum();
CustomerModelPtr GetCM(int id, int index);
std::optional<std::array<int, 2>> GetMatchCharacter(std::array<int, 2> variant);
std::array<int, 2> GetCharacter(std::span<const int> arr, int index);
std::vector<std::string> GetUnlockConditions(const CustomerModel& model);
std::optional<std::string> GetUnlockDesc(int index, int param);
/// {distance from 1, position} of the factor furthest from 1, the first on ties. The second is left empty.
std::pair<std::array<float, 2>, std::array<float, 2>> GetMaxAndMinProperty(std::span<const float> values);
/// {value, position} of the largest, the first on ties; then of the largest elsewhere, the last on ties.
std::pair<std::array<int, 2>, std::array<int, 2>> GetMaxTwoProperties(std::span<const int> values);
/// A word for a chance in per cent, or nothing at 0 or below.
std::optional<std::string> ShowProbabilityText(float p);

}  // namespace CustomerLogic
}  // namespace customers
