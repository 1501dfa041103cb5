/*
 * Translates the names used by the game's code and content into shaders and the fields of a
 * Material. An unknown shader name gives an empty result, but an unknown property is an Error.
 */
#include "engine/render/material.h"

#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine {
namespace {

// Standard and Additive have no name here, so FindShader never returns them.
constexpr std::pair<std::string_view, Shader> kShaders[] = {
    {"Unlit/TextureColor", Shader::Highlight},        {"Unlit/SkeletonAniColor", Shader::Highlight},
    {"Unlit/TextureAlphaColor", Shader::Translucent}, {"UI/ImageGreyShader", Shader::Grey},
    {"UI/SequenceFrameAnimation", Shader::Sheet},
};

// Pointers to members let one table serve both reading and writing.
constexpr std::pair<std::string_view, float Material::*> kProperties[] = {
    {"_MengBai", &Material::whitening}, {"_Gradient", &Material::gradient}, {"_IsGray", &Material::isGray},
    {"_RowCount", &Material::rowCount}, {"_ColCount", &Material::colCount}, {"_Speed", &Material::speed},
    {"_Pause", &Material::pause},       {"_Stop", &Material::stop},
};

float Material::*MemberFor(std::string_view property) {
    for (const auto& [name, member] : kProperties) {
        if (name == property) return member;
    }
    Fail("no shader has the property {}", property);
}

}  // namespace

std::optional<Shader> FindShader(std::string_view wanted) {
    for (const auto& [name, shader] : kShaders) {
        if (name == wanted) return shader;
    }
    return std::nullopt;
}

void Material::SetFloat(std::string_view property, float value) {
    // The value is stored whatever the shader is, and takes effect once the material has a shader
    // that reads it.
    this->*MemberFor(property) = value;
}

float Material::GetFloat(std::string_view property) const {
    return this->*MemberFor(property);
}

void Parse(std::string_view text, Material& material) {
    Parse(text, material.shader);
    // The default of 1 means in colour.
    if (material.shader == Shader::Grey) material.isGray = -1;
}

std::string ToText(const Material& material) {
    // Only the shader is written, so the numbers are lost. The names must be in the enum's order.
    return std::string(kEnumNames<Shader>[static_cast<int>(material.shader)]);
}

}  // namespace engine
