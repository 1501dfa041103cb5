/*
 * Loads the skeleton animations of a stall's level into its slots and keeps them playing.
 * SetSkeletonDataAsset clears the state of the previous level, then places and starts each used
 * slot. StartSlot either begins a loop or enters the slot in a list that TimeUpdate counts down.
 * The lists share intervalsTimes, and skins and clips share one running skin count, so a change to
 * one group can shift the timing or look of another.
 */
#include "economy/placed/build_stall.h"

#include "config/fixed_constants.h"
#include "config/tables/stalls.h"
#include "devtools/m_debug_mgr.h"
#include "economy/placed/stall_idle_rules.h"
#include "engine/animation/world_skeleton.h"
#include "engine/world/fields.h"
#include "framework/animation/skeleton_help.h"
#include "framework/save/player_data_mgr.h"

namespace economy {
namespace {

namespace APPConst = config::APPConst;
namespace rules = scene::LocalCommonUtil;

constexpr int kOverlayTrack = 5;
constexpr int kSkinSeconds = 2;
constexpr float kFirstSkinDelay = 0.05f;

bool InFirstChapter() {
    return PlayerDataMgr::Record().curChapterID == 1;
}

AssetRef<SkeletonData> LoadSkeletonAsset(std::string_view abName, std::string_view assetName) {
    // These are shared between stalls, and so have packages of their own.
    if (assetName == "stall_smoke") abName = "stall_skeleton_smoke";
    if (assetName == "stall2_2004x") abName = "stall2_skeleton_20041x";
    if (assetName == "stall2_2008x") abName = "stall2_skeleton_20081x";
    return LoadSkeletonDataAsset(abName, assetName);
}

void PlaySetFrameAni(WorldSkeleton& sa, int index, bool isLoop) {
    sa.Play(index, isLoop, kOverlayTrack);
}

void PlayInAnotherSkin(Handle<WorldSkeleton> sa) {
    rules::ChangeSkin(sa);
    PlaySetFrameAni(*sa, 0, false);
}

template <class Triple>
Vec3 ToVec3(const Triple& triple) {
    return Vec3(triple[0], triple[1], triple[2]);
}

}  // namespace

void BuildStall::Bind(Fields& fields) {
    BuildItem::Bind(fields);
    BIND(sas, isPlayAni);
}

// The lists must be emptied first, because a stall comes through here again for a new level. A
// slot entered twice in aniIndexs would be counted down twice a tick.
void BuildStall::SetSkeletonDataAsset(const config::Stall_PropertyBase& table) {
    hxtSas.clear();
    aniIndexs.clear();
    changeSaSkinas.clear();
    intervalsTimes = {};
    mulAniChange = 0;
    id = table.ID;
    aniLevel = table.Level;

    for (int slot = 0; slot < std::ssize(sas); ++slot) {
        // A slot is unused, and its node hidden, if the row has no entry for it or the entry is
        // "0".
        const bool used = isPlayAni && slot < table.SPAssetName.Count() && table.SPAssetName[slot] != "0";
        sas[slot]->node->SetActive(used);
        if (!used) continue;
        sas[slot]->SetData(LoadSkeletonAsset(table.SPBundleName, table.SPAssetName[slot]));
        // PlayAlwayAni may have left another speed here, and slots that play through TickPausing
        // never set their own.
        sas[slot]->speed = 1;
        PlaceSlot(slot, table);
        StartSlot(slot);
    }
}

void BuildStall::PlaceSlot(int slot, const config::Stall_PropertyBase& table) {
    const std::array positions{&table.SPPos1, &table.SPPos2, &table.SPPos3, &table.SPPos4, &table.SPPos5};
    const std::array turns{&table.SPRota1, &table.SPRota2, &table.SPRota3, &table.SPRota4, &table.SPRota5};
    Node& placed = *sas[slot]->node;
    const Vec3 position = ToVec3(*positions.at(slot));
    // A position of about zero means the row gives none: the animation goes to the model's middle
    // in world space and keeps its scale and rotation. Other positions are local to the parent.
    if (glm::length(position) <= 0.01f) return placed.SetPosition(GetShowBuildPos(0, table.Level));
    placed.SetLocalPosition(position);
    placed.SetLocalScale(table.SPScale[slot]);
    placed.SetLocalEuler(ToVec3(*turns.at(slot)));
}

void BuildStall::StartSlot(int slot) {
    const Handle<WorldSkeleton> sa = sas[slot];
    // The slot isn't passed, so the answer holds for the whole stall at this level.
    const bool changesSkin = rules::SetBuidlSaAni(id, aniLevel, 0);
    if (changesSkin) {
        // The slot joins changeSaSkinas only with its first change, so TickSkins can't reach it
        // before then.
        After(kFirstSkinDelay, [this, sa] {
            intervalsTimes[0] = kSkinSeconds;
            changeSaSkinas.push_back(sa);
            PlayInAnotherSkin(sa);
        });
    }

    // Slots with an interval of a second or more start nothing here; their first play comes from a
    // tick. The rest loop from now on, unless the delayed skin change will play them.
    if (rules::GetintervalsTime(id, aniLevel, slot) >= 1) {
        InFirstChapter() && id == APPConst::hxtId ? hxtSas.push_back(sa) : aniIndexs.push_back(slot);
    } else if (id == APPConst::slId && slot == 1 && aniLevel == 1) {
        PlaySetFrameAni(*sa, 1, true);
    } else if (!changesSkin) {
        const bool slow = id == APPConst::kfId && aniLevel == APPConst::MaxStage && InFirstChapter();
        PlayAlwayAni(*sa, true, 0, slow ? 0.5f : 1);
    }
}

void BuildStall::TimeUpdate() {
    TickPausing();
    TickAlternating();
    TickSkins();
}

void BuildStall::TickPausing() {
    for (const int slot : aniIndexs) {
        // Counters start at 0, so the first tick takes one to -1 and plays at once.
        if (--intervalsTimes[slot] > 0) continue;
        const int length = PlayAlwayAni2(*sas[slot], false, 0);
        // The pause begins after the clip: an interval of 3 and a clip of 2 seconds give 5, so the
        // next play is five ticks away.
        intervalsTimes[slot] = rules::GetintervalsTime(id, aniLevel, slot) + length;
    }
}

void BuildStall::TickAlternating() {
    if (hxtSas.empty() || --intervalsTimes[0] > 0) return;
    intervalsTimes[0] = rules::GetintervalsTime(id, aniLevel, 0);
    // Turns run 0, 1, 2 and over again, so the clips play as 0, 0, 1, 0, 0, 1.
    const int turn = mulAniChange % 3;
    mulAniChange = turn + 1;
    PlayAlwayAni(*sas[0], false, turn == 2 ? 1 : 0, 1);
}

void BuildStall::TickSkins() {
    if (changeSaSkinas.empty() || --intervalsTimes[0] > 0) return;
    intervalsTimes[0] = kSkinSeconds;
    for (const Handle<WorldSkeleton>& sa : changeSaSkinas) PlayInAnotherSkin(sa);
}

Renderers BuildStall::GetSkeletonAniMRS() const {
    Renderers shown;
    for (const Handle<WorldSkeleton>& sa : sas) {
        if (sa->node->IsActive()) shown.push_back(sa);
    }
    return shown;
}

void BuildStall::PlayAlwayAni(WorldSkeleton& sa, bool isLoop, int index, float timescale) {
    if (!sa.IsReady()) return;
    sa.speed = timescale;
    PlayAlwayAni2(sa, isLoop, index);
}

// Gives 0 if the skeleton isn't ready, so TickPausing then waits for the interval alone. The
// length is rounded to the nearest second: 1.4 becomes 1, and 1.6 becomes 2.
int BuildStall::PlayAlwayAni2(WorldSkeleton& sa, bool isLoop, int index) {
    if (!sa.IsReady()) return 0;
    sa.SetSkin(LoopSetSkin(sa.SkinCount() - 1, 0));
    sa.Play(index, isLoop);
    devtools::ComLog("{} {} {}", id, sa.ClipLength(index), node->name);
    return static_cast<int>(std::lround(sa.ClipLength(index)));
}

int BuildStall::LoopSetSkin(int maxIndex, int min) {
    // Another slot, with more skins, may have taken the count past this one's last.
    if (skinIndex >= maxIndex) {
        skinIndex = min;
        return maxIndex;
    }
    return skinIndex < min ? skinIndex : ++skinIndex;
}

}  // namespace economy
