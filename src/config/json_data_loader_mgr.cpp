/*
 * Fills the tables from packages or from loose files, then checks the constants. Both loaders walk
 * LoadedTables in its order and pass each text to ReadTable. LoadGameData runs CheckAppConst last,
 * since that reads what the loader has just filled.
 */
#include "config/json_data_loader_mgr.h"

#include "config/app_const.h"
#include "config/table_reader.h"
#include "engine/assets/library.h"
#include "engine/core/parse.h"
#include "framework/assets/asset_mgr.h"

namespace config {

void LocalJsonDataLoader::LoadInAssetBundle() {
    for (const TableInfo& table : LoadedTables()) {
        const std::string package = ToLower(table.name);
        const auto textAsset = AssetMgr::Instance().LoadAsset<TextAsset>(package, table.name);
        // Comes before the check for a missing asset, so that a failed load doesn't leave its
        // package open.
        AssetMgr::Instance().UnloadAsset(package, true, true);
        if (!textAsset) Fail("{}: the table is missing or damaged", table.name);
        ReadTable(table, textAsset->text);
    }
}

void LocalJsonDataLoader::LoadInEditor() {
    for (const TableInfo& table : LoadedTables()) {
        ReadTable(table, ReadTextFile(fmt::format("{}/{}.txt", AB_ResFilePath::jsonGameDatasRootDir, table.name)));
    }
}

void JsonDataLoaderMgr::LoadGameData(AssetLoadMode mode) {
    LocalJsonDataLoader loader;
    // A mode other than AssetBundleMode reads the loose files.
    mode == AssetLoadMode::AssetBundleMode ? loader.LoadInAssetBundle() : loader.LoadInEditor();
    CheckAppConst();
}

void CheckAppConst() {
    const AppConst_Property& constants = AppConst();
    const auto need = [](const char* column, int count, int least) {
        if (count < least) Fail("AppConst_Data, column {}: needs {} values, not {}", column, least, count);
    };
// One argument serves twice, as the member to count and as the column name in the error.
#define NEED(column, least) need(#column, constants.column.Count(), least)
    // These two lists must be at least as long as CusQueueTime: with 3 times, 2 ratios are
    // refused.
    NEED(CusQueueReduceMVRatio, constants.CusQueueTime.Count());
    NEED(CusQueueReduceMV, constants.CusQueueTime.Count());
    NEED(RMVParam, 2);
    NEED(RubbishDiningTableRMV, 3);
    NEED(MVInitParam, 3);
    NEED(MVParam, 4);
    // A least of 9 makes positions 0 to 8 readable.
    NEED(AdSpotTime, 9);
    NEED(LoveParam, 8);
    NEED(StallParam, 2);
    NEED(RatioParam, 4);
    NEED(EvaParam, 5);
    NEED(GoodsParam, 3);
    NEED(comFaParam1, 1);
    NEED(comIntParam1, 9);
    NEED(GetRoses, 3);
    NEED(comIntParam2, 4);
    NEED(comIntParam3, 9);
    NEED(ADsIncomeParam, 4);
    NEED(comIntParam4, 9);
    NEED(comFaParam2, 1);
    NEED(comIntParam5, 2);
    NEED(comIntParam6, 6);
    NEED(PlayerGainRoseRange, 2);
    NEED(ShowEmojiProbability, 1);
    NEED(GachaMoneyFactor, 2);
    NEED(GachaDiamondCount, 2);
#undef NEED
}

}  // namespace config
