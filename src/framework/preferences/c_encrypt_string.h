// The text cipher that hides the keys of the preference store, and its dates.
#pragma once

#include "build_settings.h"
#include "engine/core/cipher.h"
#include "namespaces.h"

namespace framework::CEncryptString {

inline constexpr std::string_view MD5Key = build::kPreferenceKey;
static_assert(MD5Key.size() == 32, "PREFERENCE_KEY must have 32 characters");

inline std::string Encrypt(std::string_view sourceStr) {
    return ToBase64(AesEncrypt(AsBytes(sourceStr), AsBytes(MD5Key)));
}

/// Empty if the text is damaged.
inline std::string Decrypt(std::string_view sourceStr) {
    const std::optional<Bytes> cipher = FromBase64(sourceStr);
    const std::optional<Bytes> plain = cipher ? AesDecrypt(*cipher, AsBytes(MD5Key)) : std::nullopt;
    return plain ? std::string(AsText(*plain)) : "";
}

}  // namespace framework::CEncryptString
