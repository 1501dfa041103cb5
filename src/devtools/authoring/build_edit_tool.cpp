/*
 * Copies prepared models into the slots of a restaurant's buildings, by matching lines of text
 * files to places in the building lists of `mainSpace`. EditorFillData builds those lists from the
 * scene, and the commands that go by index depend on them. SetModels and SetShadows take line i as
 * level i % 4 of building i / 4, while plots, areas and masks take one line an item. Models are
 * looked up by name under holder nodes and copied with the placing helpers; a name that isn't
 * found is logged and passed over, except in CreateOtherBuild, which stops.
 */
#include "devtools/authoring/build_edit_tool.h"

#include "devtools/authoring/placing.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_other.h"
#include "economy/placed/combo_build.h"
#include "economy/placed/main_space.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/world/fields.h"
#include "engine/world/picking.h"

namespace devtools {

using namespace economy;

namespace {

constexpr int kLevels = 4;
/// It comes with its area, so it has no plot to tap.
constexpr int kVendingSlot = 11;
/// Too thin to tap.
constexpr int kMirrorSlot = 5, kRailingSlot = 7;

// The path is logged before the read, so the log shows where a list was looked for even if reading
// it goes wrong.
std::string ReadFile(std::string_view txtName) {
    const auto path = std::filesystem::current_path() / BuildEditTool::buildNamePath / fmt::format("{}.txt", txtName);
    LogError("  " + path.string());
    return ReadTextFile(path);
}

// A line's number decides which building and level it belongs to, so a blank line stays in the
// result as an empty name instead of being dropped. Spaces are kept as part of a name; only tabs
// and carriage returns go.
std::vector<std::string> ReadNames(std::string_view list) {
    const std::string text = ReadFile(list);
    std::vector<std::string> names;
    for (std::size_t start = 0; start < text.size();) {
        // Without a final line feed the last name ends at the text's size, and with one no extra
        // name follows: "a\n\nb\n" gives "a", "" and "b".
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::erase_if(names.emplace_back(text, start, end - start), [](char c) { return c == '\r' || c == '\t'; });
        start = end + 1;
    }
    return names;
}

/// A grid of positions for each level; null for a building that is all one piece.
const std::vector<Handle<Node>>* ComboGrids(const BuildItem& item) {
    // The pointer leads into the item itself, so it must not outlive the item.
    if (const auto* chair = dynamic_cast<const BuildChair*>(&item)) return &chair->combuildGrid;
    if (const auto* ornament = dynamic_cast<const BuildAdornCom*>(&item)) return &ornament->combuildGrid;
    return nullptr;
}

// The box is measured on the source model `pre`, not on its copy, so it stands where the source
// stands. A model without a mesh gets a box of size 1 at its own position.
void AddClickBox(Handle<Node> parent, std::string name, Handle<Node> pre) {
    const std::optional<Bounds> bounds = FirstMeshBounds(pre);
    const Handle<Node> box = Node::Create(std::move(name), parent);
    box->SetPosition(bounds ? bounds->Center() : pre->Position());
    box->Add<BoxCollider>()->size = bounds ? bounds->Size() : Vec3(1);
    SetBoxInfo(box);
}

// Replaces whatever the slot held, so running a command again leaves one model in it. The click
// box goes in after the model, because placing the model empties the slot first.
void CreatePre(Handle<Node> slot, Handle<Node> pre, bool withBox, bool withLockBox) {
    const Handle<Node> copy = CreateNewPreToTargetTf(slot, pre, "", true, kModelScale);
    copy->name = Format("MBuild{0}", pre->name);
    copy->SetActive(true);
    if (withBox) AddClickBox(slot, "box", pre);
    if (!withLockBox) return;

    // The plot's node is found by its place in the tree: three levels above the slot, then the
    // second child. The name is checked before anything is removed, so a building with another
    // layout keeps its nodes and only logs an error.
    const Handle<Node> lock = slot->Parent()->Parent()->Parent()->Child(1);
    if (lock->name != "Lock") return LogError("名字错误 " + lock->name);
    RemoveChild(lock);
    AddClickBox(lock, "unLockBox", pre);
}

// Puts the nth shadow piece at the nth position, so `positions` needs at least as many children as
// the shadow has. The old shadow is taken out by name and the new one added without emptying the
// position, which would remove the model as well.
void SetComboShadows(Handle<Node> positions, Handle<Node> shadow) {
    const Handle<Node> shadows = PositionsUnder(shadow);
    for (int n = 0; shadows && n < shadows->ChildCount(); ++n) {
        RemoveChildSpl(positions->Child(n), "shadow");
        CreateNewPreToTargetTf(positions->Child(n), shadows->Child(n), "_shadow", false, 1)->SetActive(true);
    }
}

template <class T>
void FillList(std::vector<Handle<T>>& list, Handle<Node> grid, std::string_view nameFormat) {
    // Names are counted from 0 in the order of the children, since the size is read before the
    // push.
    list.clear();
    for (Node* child : grid->ChildList()) {
        child->name = Format(nameFormat, list.size());
        list.push_back(child->Get<T>());
    }
}

}  // namespace

// Returns null when nothing matches, and callers must check for it. `isShowLog` is false for nodes
// that may rightly be absent, such as an area's shadow.
Handle<Node> BuildEditTool::FindObj(const std::string& name, Handle<Node> grid, bool isShowLog) {
    const Handle<Node> found = grid->FindDeep(name);
    if (!found && isShowLog) LogError(name + "   no hava res");
    return found;
}

Handle<Node> BuildEditTool::FindObj(const std::string& name) const {
    return FindObj(name, buildModel);
}

Handle<Node> BuildEditTool::FindShowObj(const std::string& name) const {
    return FindObj(name, buildShowModel);
}

void BuildEditTool::Bind(Fields& fields) {
    BIND(level, dz);
    BIND_OPTIONAL(mainSpace, ba, buildOther, buildItemZY, buildItemDz);
    BIND_OPTIONAL(buildModel, buildShowModel, mapGrid, stallUnLockTf, areaGrid, areaMaskGrid, areaShadowGrid);
}

CommandMenu BuildEditTool::Commands() {
    // The item lists are read when the command runs, not when the menu is built, so a refill by
    // EditorFillData in between counts.
    const auto onAll = [this](void (BuildItem::*operation)()) {
        return [=, this] {
            for (const Handle<BuildItem>& item : AllItems()) (*item.*operation)();
        };
    };
    return {
        {"EditorFillData", [this] { EditorFillData(); }},
        {"ShowBuildByLevel", [this] { ShowBuildByLevel(); }},
        {"HideBuildShow", onAll(&BuildItem::HideShow)},
        {"InitEffectPos", onAll(&BuildItem::InitEffectPos)},
        {"SetBuildPos", [this] { SetBuildPos(); }},
        {"SetShadow", [this] { SetShadow(); }},
        {"HIDEMUBU", [this] { HideMubu(); }},
        {"SetAllModeMuShadow",
         [this] {
             SetBuildPos();
             SetShadow();
             HideMubu();
         }},
        {"SetAreaModel", [this] { SetSingleBuildPos(); }},
        {"CreateOtherBuild", [this] { CreateOtherBuild(); }},
    };
}

BuildEditTool::Items BuildEditTool::ItemsOf(Kind kind) const {
    if (kind == Kind::Stall) return {mainSpace->stallList.begin(), mainSpace->stallList.end()};
    if (kind == Kind::Equipment) return {mainSpace->equipList.begin(), mainSpace->equipList.end()};
    return {mainSpace->adornList.begin(), mainSpace->adornList.end()};
}

BuildEditTool::Items BuildEditTool::AllItems() const {
    Items all;
    for (const Kind kind : {Kind::Stall, Kind::Equipment, Kind::Decoration}) {
        std::ranges::copy(ItemsOf(kind), std::back_inserter(all));
    }
    return all;
}

// The order of the children under each grid becomes the order of the list, and so decides which
// lines of the text files a building gets. Run it again after adding or moving buildings in the
// scene.
void BuildEditTool::EditorFillData() {
    FillList(mainSpace->stallList, mainSpace->stallGrid, "stall{0}");
    FillList(mainSpace->equipList, mainSpace->equipGrid, "equp{0}");
    FillList(mainSpace->adornList, mainSpace->adornGrid, "adorn{0}");
}

// Level 0 is allowed too, and is the only one that shows the areas and their masks. With -1 or 5
// nothing changes but the log.
void BuildEditTool::ShowBuildByLevel() {
    if (level < 0 || level > kLevels) return LogError(fmt::format("设置的level能是1-4 当前leve ={}", level));
    for (const Handle<BuildItem>& item : AllItems()) item->ShowBuild("", level);
    ba->areaGrid->SetActive(level == 0);
    ba->maskItemGrid->SetActive(level == 0);
}

void BuildEditTool::SetBuildPos() {
    SetModels(Kind::Stall, "stall1");
    SetModels(Kind::Equipment, "equip1");
    SetModels(Kind::Decoration, "born1");
}

void BuildEditTool::SetModels(Kind kind, std::string_view list) {
    const Items items = ItemsOf(kind);
    const std::vector<std::string> names = ReadNames(list);
    for (int i = 0; i < std::ssize(names); ++i) {
        LogWarning(fmt::format("{} {}", names[i], i));
        const Handle<Node> pre = FindObj(names[i]);
        // The slot keeps its old model, and the later lines keep their numbers.
        if (!pre) continue;

        const int index = i / kLevels;
        const BuildItem& item = *items.at(index);
        const bool tooThin = kind == Kind::Decoration && (index == kMirrorSlot || index == kRailingSlot);
        const bool withBox = !ComboGrids(item) && !tooThin;
        // Equipment has a plot in any case, a stall unless it is the vending machine, and a
        // decoration only if it gets a click box.
        const bool hasPlot = kind == Kind::Stall ? index != kVendingSlot : kind == Kind::Equipment || withBox;
        const Handle<Node> slot = item.buildPos.at(i % kLevels);
        slot->SetLocalPosition(Vec3(0));
        // The four levels share one plot, so its box is made once, to the size of the first
        // level's model.
        CreatePre(slot, pre, withBox, hasPlot && i % kLevels == 0);
    }
}

// The missing names of all three lists are gathered into one message, which is logged even if it
// is empty.
void BuildEditTool::SetShadow() {
    std::string missing = SetShadows(Kind::Stall, "stallSha");
    missing += SetShadows(Kind::Equipment, "equipSha");
    missing += SetShadows(Kind::Decoration, "bornSha");
    LogError(missing);
}

// Uses the same numbering as SetModels, with "_shadow" added to each name. Shadows of a building
// in several pieces go to the positions in its own grid; the others go to `showPos`.
std::string BuildEditTool::SetShadows(Kind kind, std::string_view list) {
    const Items items = ItemsOf(kind);
    const std::vector<std::string> names = ReadNames(list);
    std::string missing;
    for (int i = 0; i < std::ssize(names); ++i) {
        const std::string name = names[i] + "_shadow";
        LogWarning(fmt::format("{} {}", name, i));
        const Handle<Node> shadow = FindShowObj(name);
        if (!shadow) missing += name + "\n";

        const BuildItem& item = *items.at(i / kLevels);
        if (const auto* grids = ComboGrids(item)) {
            if (shadow) SetComboShadows(grids->at(i % kLevels), shadow);
            continue;
        }
        // Emptied even when the new shadow is missing, so that no shadow of an earlier model stays
        // behind. The `at` here also checks the index for the line below.
        RemoveChild(item.showPos.at(i % kLevels));
        if (shadow) CreatePre(item.showPos[i % kLevels], shadow, false, false);
    }
    return missing;
}

// A missing "mubu" is logged, a missing "jingshipai" is not.
void BuildEditTool::HideMubu() {
    if (const Handle<Node> curtain = FindObj("mubu", mapGrid)) curtain->SetActive(false);
    if (const Handle<Node> sign = FindObj("jingshipai", mapGrid, false)) sign->SetActive(false);
}

// One line a stall here, not four: line i belongs to `stallList[i]`.
void BuildEditTool::SetStallPlots() {
    const std::vector<std::string> names = ReadNames("stall2");
    for (int i = 0; i < std::ssize(names); ++i) {
        LogWarning(names[i]);
        const Handle<Node> pre = FindObj(names[i], stallUnLockTf);
        if (!pre) continue;

        const Handle<Node> lock = mainSpace->stallList.at(i)->lockObj;
        // This first copy empties the plot; the box and the shadow are then added beside it, so it
        // has to come first.
        CreateNewPreToTargetTf(lock, pre, fmt::format("obj{}", i), true, kModelScale);
        if (i != kVendingSlot) CreateBoxByPre(lock, pre, fmt::format("box{}", i), kModelScale, kBuildLayer);
        if (const Handle<Node> shadow = FindObj(names[i], areaShadowGrid, false)) {
            CreateNewPreToTargetTf(lock, shadow, fmt::format("shadow{}", i), false, kModelScale);
        } else {
            LogError(fmt::format("no have {} resource", names[i]));
        }
    }
}

// Each list is matched to its items by index, one line an item, so a list longer than its items
// makes `at` throw.
void BuildEditTool::SetSingleBuildPos() {
    SetStallPlots();
    const std::vector<std::string> areas = ReadNames("area");
    for (std::size_t i = 0; i < areas.size(); ++i) CreateAreaItem(areas[i], *ba->areaItems.at(i), true);

    const std::vector<std::string> masks = ReadNames("areaMask");
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const Handle<Node> pre = FindObj(masks[i], areaMaskGrid);
        if (!pre) continue;
        BuildAreaItem& mask = *ba->buildMaskItems.at(i);
        mask.node->SetPosition(Vec3(0));
        // The copy before this one has just been removed, so `areaObj` has to be pointed at the
        // new one.
        mask.areaObj = CreateNewPreToTargetTf(mask.node, pre, "areaMaks", true, kModelScale);
        CreateBoxByPre(mask.node, pre, "box", kModelScale, kAreaLayer);
    }
}

// The model goes under `item.model`, but "-1" empties the whole `item.node`. The shadow is added
// without emptying, so it must follow the area's model. With `isRemoveChild` false the model
// already there stays beside the new one.
void BuildEditTool::CreateAreaItem(const std::string& name, BuildAreaItem& item, bool isRemoveChild) {
    if (name == "-1") return RemoveChild(item.node);
    const Handle<Node> pre = FindObj(name, areaGrid);
    if (!pre) return;
    item.node->SetPosition(Vec3(0));
    item.areaObj = CreateNewPreToTargetTf(item.model, pre, "area", isRemoveChild, kModelScale);
    if (const Handle<Node> shadow = FindObj(name, areaShadowGrid, false)) {
        CreateNewPreToTargetTf(item.model, shadow, "shadow" + item.node->name, false, kModelScale);
    }
}

void BuildEditTool::CreateOtherBuild() {
    // Hides the source and shows the copy, so that the piece isn't seen twice. A missing piece
    // ends the command, and what was placed before it stays. `emptyFirst` is true only for the
    // first piece put in a holder; on a later one it would remove those before it.
    const auto take = [](const std::string& name, Handle<Node> from, Handle<Node> to, std::string_view suffix,
                         bool emptyFirst) {
        const Handle<Node> pre = FindObj(name, from);
        if (!pre) Fail("there is no {} under {}", name, from->Path());
        const Handle<Node> copy = CreateNewPreToTargetTf(to, pre, suffix, emptyFirst, kModelScale);
        pre->SetActive(false);
        copy->SetActive(true);
        return copy;
    };
    // Divides `kModelScale` out of the copy's scale again, for the pieces under `erLock` alone.
    const auto unscale = [](Handle<Node> copy) { copy->SetLocalScale(copy->LocalScale() / kModelScale); };
    const BuildOther& other = *buildOther;

    unscale(take("erlou", mapGrid, other.erLock, "merlou1", true));
    for (const char* shadow : {"erlougeqiang_shadow", "bata_shadow"})
        unscale(take(shadow, mapGrid, other.erLock, shadow, false));

    const Handle<Node> suggestionBox = take("yijianxiang 1", mapGrid, other.permanentSeatTf, "yijianxiang 1", true);
    CreateBoxByPre(other.permanentSeatTf, suggestionBox, "box", kModelScale, kSuggestionLayer);

    const Handle<Node> sign = take("jingshipai", mapGrid, other.jsp, "jsp1", true);
    take("decoration_2005", areaGrid, other.jsp, "mluoti1", false);
    // `take` has just shown it, so it is hidden afterwards; the decoration beside it stays
    // visible.
    sign->SetActive(false);

    // Each bench takes its shadow along, so that the two are shown together.
    const Handle<Node> benches = take("dengdaiyizi 1", mapGrid, other.restArea, "ra", true);
    const Handle<Node> shadows = take("dengdaiyizi_shandow", mapGrid, other.restArea, "raSha", false);
    // Runs backwards because SetParent takes the child out of `shadows` and moves the later ones
    // down. With three shadows it moves 2, 1, 0; counting up, the old 1 would be at 0 after the
    // first move and be missed.
    for (int i = shadows->ChildCount() - 1; i >= 0; --i) shadows->Child(i)->SetParent(*benches->Child(i));
    shadows->Destroy();

    take("bataiqianhua 1", mapGrid, other.btArea, "bataiqianhua 1", true);
    take("pasted__bataiqianhua_shadow", mapGrid, other.btArea, "pasted__bataiqianhua_shadow", false);
}

// The flag for slot k and position n is `dz[k * 4 + n]`. For k = 1, n = 1 that is `dz[5]`, by
// default 0: `buildItemDz` loses the second child there and `buildItemZY` the first. A slot with
// more than four positions would read into the next slot's flags.
void BuildEditTool::SetBuildShowChild() {
    const auto trim = [this](const BuildItem& item, const auto& losesFirst) {
        for (int k = 0; k < std::ssize(item.buildPos); ++k) {
            const Handle<Node> positions = PositionsUnder(item.buildPos[k]);
            for (int n = 0; n < positions->ChildCount(); ++n) {
                const Handle<Node> position = positions->Child(n);
                // A position that is down to one child is left alone, so running this again
                // doesn't remove the variant that was kept.
                if (position->ChildCount() > 1) position->Child(losesFirst(dz.at(k * kLevels + n)) ? 0 : 1)->Destroy();
            }
        }
    };
    trim(*buildItemDz, [](int flag) { return flag == 1; });
    trim(*buildItemZY, [](int flag) { return flag == 0; });
}

// Removes only the first match, depth first; others of the same name stay.
void BuildEditTool::RemoveObjByName(const std::string& name, Handle<Node> tf) {
    if (const Handle<Node> found = FindObj(name, tf)) found->Destroy();
}

}  // namespace devtools
