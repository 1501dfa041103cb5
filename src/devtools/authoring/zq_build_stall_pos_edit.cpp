/*
 * Offers commands that place stall markers and write layout figures to the log.
 * InitOriginaModelPos puts the markers on the stalls' models, and CopyPos then hands those places
 * on to the target points, so they are run in that order. The printing commands only read the
 * scene and send their text out at error level.
 */
#include "devtools/authoring/zq_build_stall_pos_edit.h"

#include "config/fixed_constants.h"
#include "devtools/authoring/placing.h"
#include "economy/placed/build_item.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/world/fields.h"

namespace devtools {
namespace {

// Expects levels as the grid's children and stalls as theirs. It goes stall by stall with four
// counts each, so two stalls give eight lines, the first four for stall 0. The first level sets
// the number of stalls, so the other three need at least as many.
void PrintChild(Handle<Node> grid) {
    constexpr int kLevels = 4;
    std::string text = "\n";
    for (int stall = 0; stall < grid->Child(0)->ChildCount(); ++stall) {
        for (int level = 0; level < kLevels; ++level) {
            text += fmt::format("{}\t\n", grid->Child(level)->Child(stall)->ChildCount());
        }
    }
    LogError(text);
}

std::string Printed(Vec3 direction) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", direction.x, direction.y, direction.z);
}

}  // namespace

void ZqBuildStallPosEdit::Bind(Fields& fields) {
    BIND(yiGrid);
    BIND_OPTIONAL(buildGrid, originalGrid, targetGrid, mBuyFoodPosGrid, stallqcd, stallQueueNum);
    BIND_OPTIONAL(targetPre, copyToTf, rDira, rDirb, uDira, uDirb);
}

CommandMenu ZqBuildStallPosEdit::Commands() {
    return {
        {"InitOriginaModelPos", [this] { InitOriginaModelPos(); }},
        {"CopyPos", [this] { CopyPos(); }},
        {"PrintStallTeamNum", [this] { PrintChild(mBuyFoodPosGrid); }},
        {"PrintYZ", [this] { PrintYZ(); }},
        {"CopyPreTargetTf", [this] { CopyPre(); }},
        {"PrintStallQcd", [this] { PrintChild(stallqcd); }},
        {"PrintStallQueueNum", [this] { PrintChild(stallQueueNum); }},
        {"TestRigDir", [this] { TestRigDir(); }},
        {"TestUPDir", [this] { TestUPDir(); }},
    };
}

// Children that hold 2, 0 and 3 nodes give 5; deeper nodes are not counted.
int ZqBuildStallPosEdit::GetChildNum(Handle<Node> tf) {
    int count = 0;
    for (const Node* child : tf->ChildList()) count += child->ChildCount();
    return count;
}

// Marker i stands for stall i. Markers beyond the last stall are switched off, and one whose stall
// has no model stays on where it was. A model without a mesh stops the run, with earlier markers
// already moved.
void ZqBuildStallPosEdit::InitOriginaModelPos() {
    for (int i = 0; i < originalGrid->ChildCount(); ++i) {
        const Handle<Node> marker = originalGrid->Child(i), stall = buildGrid->Child(i);
        marker->SetActive(static_cast<bool>(stall));
        if (!stall) continue;
        const Handle<Node> model = stall->Get<economy::BuildItem>()->buildPos.at(0)->Child(0);
        if (!model) continue;
        const std::optional<Bounds> bounds = FirstMeshBounds(model);
        if (!bounds) Fail("{} has no mesh", model->Path());
        // The centre of the mesh's bounds is used because a model's own origin may lie elsewhere.
        marker->SetPosition(bounds->Center());
        marker->name = fmt::format("cube__Ready_pos_{}", i);
    }
}

// The target grid sets the count, so originalGrid needs at least as many children. Places are
// copied even from markers that are switched off.
void ZqBuildStallPosEdit::CopyPos() {
    for (int i = 0; i < targetGrid->ChildCount(); ++i) {
        targetGrid->Child(i)->SetPosition(originalGrid->Child(i)->Position());
        targetGrid->Child(i)->name = fmt::format("pos{}", i);
    }
}

// Takes the nth child of each holder in turn: holders with a0, a1 and b0, b1 list a0, b0, a1, b1.
// The first holder sets the count, so there must be one and the others must have as many children.
void ZqBuildStallPosEdit::PrintYZ() {
    std::string text = "\n";
    for (int n = 0; n < yiGrid.at(0)->ChildCount(); ++n) {
        for (const Handle<Node>& holder : yiGrid) text += holder->Child(n)->name + "\t\n";
    }
    LogError(text);
}

void ZqBuildStallPosEdit::CopyPre() {
    CreatePreByPre(copyToTf, targetPre);
}

// Clears `tf` first. The name and scale that the copy gets from the helper are both replaced: a
// model named "tree" becomes "2tree" at scale 100.
void ZqBuildStallPosEdit::CreatePreByPre(Handle<Node> tf, Handle<Node> pre) {
    const Handle<Node> copy = CreateNewPreToTargetTf(tf, pre, "", true, 1);
    copy->name = Format("2{0}", pre->name);
    copy->SetLocalScale(kModelScale);
}

// The direction runs from rDirb to rDira, so the two must stand apart. A dot product is positive
// when it points along the axis, 0 at right angles and negative when it points against it.
void ZqBuildStallPosEdit::TestRigDir() {
    const Vec3 d = Normalized(rDira->Position() - rDirb->Position());
    LogError(fmt::format("right: {} up {} right {}", Printed(d), glm::dot(d, config::APPConst::UpDir),
                         glm::dot(d, config::APPConst::RightDir)));
}

void ZqBuildStallPosEdit::TestUPDir() {
    // Nothing wakes in the editor, so no camera has made itself the main one.
    const Handle<Node> camera = SceneRoot()->GetInChildren<Camera>()->node;
    const Vec3 d = Normalized(uDira->Position() - uDirb->Position());
    LogError(fmt::format("Up: {}  {} {}", Printed(d), glm::dot(d, camera->Up()), glm::dot(d, camera->Right())));
}

}  // namespace devtools
