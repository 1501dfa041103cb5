/*
 * Shows one sprite at a given spot for a set time, then switches its own node off, which marks it
 * as free for StaffController::GetCargo.
 */
#include "staff/kitchen/cargo_texture.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/world/fields.h"
#include "framework/save/player_data_mgr.h"

namespace staff {

void CargoTexture::Bind(Fields& fields) {
    BIND(render, offset, spriteList);
}

void CargoTexture::ShowTexture(int index, Vec3 position, float seconds) {
    // Chapters count from 1, so chapter 1 reads list 0.
    const auto& sprites = spriteList.at(PlayerDataMgr::Record().curChapterID - 1);
    render->sprite = index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
    // Without a sprite the timer still runs, so the node is freed as usual.
    render->SetEnabled(render->sprite != nullptr);
    node->SetPosition(position + offset);
    timer = 0;
    interval = seconds;
}

void CargoTexture::OnUpdate() {
    timer += Time::Delta();
    if (timer > interval) node->SetActive(false);
}

}  // namespace staff
