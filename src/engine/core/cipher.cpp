/*
 * Wraps OpenSSL's digest, cipher and Base64 calls. Both AES directions share RunAes, which returns
 * nothing when the library refuses: AesEncrypt turns that into an Error, while AesDecrypt hands it
 * on, as damaged input is an ordinary outcome there. A key of the wrong length throws in either
 * direction.
 */
#include "engine/core/cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/core/error.h"

namespace engine {

namespace {

constexpr std::size_t kAesKeySize = 32;

std::optional<Bytes> RunAes(ByteSpan input, ByteSpan key, bool encrypt) {
    if (key.size() != kAesKeySize) Fail("an AES key has {} bytes, not {}", kAesKeySize, key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0, tail = 0;
    // The final call writes the padding, or checks and strips it, so a wrong length or padding
    // shows only there.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Md5Text(ByteSpan bytes) {
    std::uint8_t digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) Fail("MD5 is not available");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Bytes AesEncrypt(ByteSpan plain, ByteSpan key) {
    if (auto cipher = RunAes(plain, key, true)) return *cipher;
    Fail("AES is not available");
}

std::optional<Bytes> AesDecrypt(ByteSpan cipher, ByteSpan key) {
    return RunAes(cipher, key, false);
}

std::string ToBase64(ByteSpan bytes) {
    // Four characters for every three bytes begun, and one for the zero that the library appends:
    // 4 bytes need 9, of which 8 are kept.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The library counts padding as decoded zero bytes: "TQ==" gives 3, of which 1 is real. Its
    // failure value, -1, falls below even a padding of 0.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (size < padding) return std::nullopt;
    bytes.resize(size - padding);
    // The library skips some junk, and takes padding anywhere.
    if (ToBase64(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace engine
