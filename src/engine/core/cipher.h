// MD5, AES and Base64.
#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace engine {

/// 32 lower-case hexadecimal digits.
std::string Md5Text(ByteSpan bytes);

/// AES with a key of 32 bytes, in ECB mode with PKCS7 padding. Equal inputs give equal outputs.
Bytes AesEncrypt(ByteSpan plain, ByteSpan key);
/// Nothing if the length or the padding is wrong.
std::optional<Bytes> AesDecrypt(ByteSpan cipher, ByteSpan key);

std::string ToBase64(ByteSpan bytes);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace engine
