/*
 * Looks up the id's row and loads the texture it points to; the id must have a row.
 */
#include "screens/main/profile/head_icon.h"

#include "config/tables/chapters.h"
#include "framework/assets/asset_mgr.h"

namespace screens {

AssetRef<Sprite> HeadIconSprite(int id) {
    const auto row = config::PlayerHeadIcon_DataBase::GetPropertyByID(id);
    return AssetMgr::Instance().LoadTexture(row->abName, row->asset);
}

}  // namespace screens
