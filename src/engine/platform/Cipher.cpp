#include "engine/platform/Cipher.h"

#include "engine/base/Utf8.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <random>

namespace Ruridid {
namespace {

const uint8_t* BytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* BytesOf(std::string& text) {
    return reinterpret_cast<uint8_t*>(text.data());
}

using Chaining = decltype(cbc_encrypt);
using BlockFunction = decltype(des_encrypt);

void RunChain(Chaining* chaining, BlockFunction* block, std::string& bytes, std::string_view key,
              std::string_view vector) {
    if (key.size() != DES_KEY_SIZE || vector.size() != DES_BLOCK_SIZE)
        throw CipherError("The key and the vector must be 8 bytes long");
    des_ctx context;
    des_set_key(&context, BytesOf(key));
    std::string chain(vector);
    chaining(&context, reinterpret_cast<nettle_cipher_func*>(block), DES_BLOCK_SIZE, BytesOf(chain), bytes.size(),
             BytesOf(bytes), BytesOf(bytes));
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty())
        base64_encode_raw(text.data(), bytes.size(), BytesOf(bytes));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    size_t size = bytes.size();
    base64_decode_ctx context;
    base64_decode_init(&context);
    if (!base64_decode_update(&context, &size, BytesOf(bytes), text.size(), text.data()) ||
        !base64_decode_final(&context))
        throw CipherError("The text is not valid Base64");
    bytes.resize(size);
    return bytes;
}

std::string Des::Encrypt(std::string_view plain, std::string_view key, std::string_view vector) {
    const size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    std::string bytes(plain);
    bytes.append(padding, char(padding));
    RunChain(cbc_encrypt, des_encrypt, bytes, key, vector);
    return bytes;
}

std::string Des::Decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0)
        throw CipherError("The encrypted data is not a whole number of blocks");
    std::string bytes(cipher);
    RunChain(cbc_decrypt, des_decrypt, bytes, key, vector);
    const size_t padding = uint8_t(bytes.back());
    if (padding == 0 || padding > DES_BLOCK_SIZE || !bytes.ends_with(std::string(padding, bytes.back())))
        throw CipherError("The encrypted data is damaged or was made with another key");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToAscii(std::string_view text) {
    std::string bytes;
    for (const char32_t character : Utf8::Decode(text))
        bytes += character < 128 ? char(character) : '?';
    return bytes;
}

std::string RandomHex(int count) {
    std::random_device source;
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += "0123456789abcdef"[source() % 16];
    return digits;
}

} // namespace Ruridid
