// How something is drawn besides its own colours. A small value: copy it to keep it, assign it to swap it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Shader {
    Standard,
    /// Whitened by "_MengBai".
    Highlight,
    /// As opaque as "_Gradient".
    Translucent,
    /// Grey while "_IsGray" is -1.
    Grey,
    /// One cell of a sheet of "_RowCount" by "_ColCount", "_Speed" cells a second, held by "_Pause" and "_Stop".
    Sheet,
    /// Adds its light to what lies behind.
    Additive,
};

/// By the names that the game's code uses, such as "Unlit/TextureColor".
std::optional<Shader> FindShader(std::string_view name);

struct Material {
    /// An Error for a property that no shader has.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;

    float Whitening() const { return shader == Shader::Highlight ? whitening : 0; }
    float Opacity() const { return shader == Shader::Translucent ? gradient : 1; }
    bool IsGrey() const { return shader == Shader::Grey && isGray < 0; }

    bool operator==(const Material&) const = default;

    Shader shader = Shader::Standard;
    float whitening = 0, gradient = 1, isGray = 1;
    float rowCount = 1, colCount = 1, speed = 0, pause = 0, stop = 0;
};

/// In content a material is its shader: material="additive". A grey one starts out grey.
void Parse(std::string_view text, Material& material);
std::string ToText(const Material& material);

}  // namespace engine
