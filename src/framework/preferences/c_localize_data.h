// Markers and counters that outlive a reset of the player record, kept in the preferences under enciphered keys.
#pragma once

#include "engine/platform/preferences.h"
#include "framework/preferences/c_encrypt_string.h"
#include "framework/preferences/json_util.h"

namespace framework::CLocalizeData {

inline constexpr std::string_view DataSign = "Marrowick";

// Entries are found only by this enciphered name, so Encrypt has to give the same text for the
// same input. Changing DataSign, the underscore or the cipher key puts what is already stored out
// of reach.
inline std::string StoredKey(std::string_view key) {
    return CEncryptString::Encrypt(std::string(DataSign).append("_").append(key));
}

// Numbers, bools and plain text are stored readable, with only their key enciphered. Any other
// type becomes JSON and then cipher text, and links only if json_util.cpp instantiates it.
template <class T>
void SaveData(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        Preferences::SetFloat(StoredKey(key), value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
        Preferences::SetInt(StoredKey(key), value);
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        Preferences::SetString(StoredKey(key), value);
    } else {
        Preferences::SetString(StoredKey(key), CEncryptString::Encrypt(JsonUtil::ToJson(value)));
    }
}

/// The zero value if the entry is missing or damaged.
template <class T>
T LoadData(std::string_view key) {
    if constexpr (std::is_same_v<T, float>) {
        return Preferences::GetFloat(StoredKey(key));
    } else if constexpr (std::is_same_v<T, int>) {
        return Preferences::GetInt(StoredKey(key));
    } else if constexpr (std::is_same_v<T, bool>) {
        return Preferences::GetInt(StoredKey(key)) == 1;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Preferences::GetString(StoredKey(key));
    } else {
        // Damaged cipher text leaves Decrypt as an empty string, which FromJson turns into the
        // zero value.
        return JsonUtil::FromJson<T>(CEncryptString::Decrypt(Preferences::GetString(StoredKey(key))));
    }
}

}  // namespace framework::CLocalizeData
