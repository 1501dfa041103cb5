// The chapter's catalogue of customers: which variants are unlocked, which are new, and their pop-up.
// arrivals.h has the rest of CustomerLogic.
#pragma once

#include <functional>
#include <optional>

#include "customers/catalogue/customer_model.h"
#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
struct SkeletonData;
}
namespace framework {
struct CustomerSerData;
}

namespace customers {

class CustomerNor;

enum class CusType { Normal = 1, Special = 2, Npc = 3 };

namespace CustomerLogic {

/// On entering a chapter: every variant, and none unlocked yet.
void InitData(int chapter);

/// By the rows' colOrder.
const CustomerModels& customerModels();
/// The unlocked variants, which arrivals are drawn from.
CustomerModels& unlockNewCNs();
CustomerSerData& customerSerData();

/// Unlocks whatever has been earned, silently.
void UpdateUnlockData();
/// The same, but marks them as new.
void UpdateReadyData();
bool CNIsUnlock(const CustomerModel& cm);
/// True if it was added.
bool AddUnLockCN(const CustomerModelPtr& cm, bool isSave = false);

/// As the catalogue shows it: a new variant counts as locked until its first customer takes a number.
bool IsUnlock(CusType cusType, int id, int index);
bool IsCnUnlock(const CustomerModel& cm);

// New: unlocked, but yet to visit. The Is... functions give the mark's position, or -1.
void AddNewCnId(int id, int index);
/// Turns the mark into a last-unlocked one.
void RemoveNewCnId(int id, int index);
int IsContainNewCnData(int id, int index);

// Last unlocked: has visited, but its catalogue entry hasn't been opened.
void AddLuCnId(int id, int index);
void RemoveLUCnId(int id, int index);
int IsContainLUCnData(int id, int index);
bool IsHaveLUCs();

/// A special guest has been met.
void AddCsId(int id);

/// Introduces a customer's variant or a special guest (by CustomerSpecial id) as soon as the screen is clear.
/// One of each can wait; a later request replaces it.
void ShowCusMapInfoPanle(const CustomerNor* cn1, std::optional<int> guestId = {});
/// A special guest in the scene: closing its pop-up may fly the camera to the figure while it is not leaving.
void ShowCusMapInfoPanle(int guestId, Handle<Node> figure, std::function<bool()> isLeaving);
/// True if it opened something.
bool CheckMapInfoPanel();

/// The building's scene slot, from 0.
int GetStallIndexById(int id);
int GetAdornPosIndexById(int id);

std::shared_ptr<const SkeletonData> LoadSkeletonDataAsset(std::string_view bundle, std::string_view asset);
/// Remembers one skeleton for each package.
std::shared_ptr<const SkeletonData> GetSkeletonDataAssetByName(const std::string& bundle, std::string_view asset);

// For the developer panel.
void UpdateUnlockAllData();
/// Unlocks one variant and makes all the others rare.
CustomerModelPtr AddTestCn(int id, int index);
bool& IsOpenCusDebug();

}  // namespace CustomerLogic
}  // namespace customers
