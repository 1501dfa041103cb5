// The base of every member of staff in the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Animator;
class Particles;
class WorldSkeleton;
}  // namespace engine

namespace staff {

class StaffController;

class StaffBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void SetInfo(int id, int variant) { Id = id, type = variant; }
    void InitStaffSkill(std::vector<float> values) {
        skillParam = std::move(values);
        moveAccelerate = skillParam.empty() ? 1 : 1 + skillParam.back();
    }
    const std::vector<float>& GetSkillParam() const { return skillParam; }

    /// Goes to the first child of `birth`.
    virtual void InitPosition(Handle<Node> birth, int index);
    /// A tap on their progress ring.
    virtual void ClickAccelerate(float num) { timer += num; }
    /// What they are doing, in a word or two.
    virtual std::string_view Activity() const;
    /// The clip that the figure plays.
    std::string_view CurrentClip() const;

    /// As the camera sees it: away from the viewer, and to the right.
    static bool IsForward(Vec3 dir);
    static bool IsRight(Vec3 dir);
    /// Mirrors the figure so that it heads this way.
    void SetNPCDirection(Vec3 dir) { SetMirrored(IsForward(dir) != IsRight(dir)); }

    void SetVisible(bool visible);
    void PlayBirthFX();
    void PlayUpgradeAnim();

    Vec3 Position() const { return node->Position(); }

    int Id = 0;
    /// The variant of a reception or a waiter.
    int type = 0;
    /// The view from the front, and for those who turn away the one from behind.
    std::vector<Handle<WorldSkeleton>> sas;

protected:
    void OnWake() override { LoadSkeleton(); }
    virtual void LoadSkeleton();

    static StaffController& Controller();
    void SetMirrored(bool mirrored) { node->SetLocalEuler({0, mirrored ? 180 : 0, 0}); }
    /// Once, and then back to breathing.
    void PlayGesture(std::string_view clip);
    /// Unless it is playing already.
    void Loop(std::string_view clip, int view = 0);

    std::vector<float> skillParam;
    /// Scales a walker's pace and its stride: the last skill value, plus 1.
    float moveAccelerate = 1;
    float timer = 0;

private:
    Handle<Particles> birthFX;
    Handle<Animator> upgradeAnim;
    std::string skeletonABName, assetName, assetName_1;
};

}  // namespace staff
