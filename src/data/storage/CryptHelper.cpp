/*
 * Each shorter overload fills in what it was not given and ends in the three-argument one: the key
 * doubles as the vector, and a missing key becomes Key(), a prefix from the settings plus four
 * characters of the device's id. The overloads that take a key let CipherError through, while the
 * one-argument Decrypt turns it into the empty text.
 */
#include "data/storage/CryptHelper.h"

#include "engine/base/Log.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsFile.h"

namespace Ruridid::CryptHelper {

std::string Key() {
    return SettingsFile::Current().Get("storage.keyPrefix") + GetUniqueDeviceID();
}

std::string StdKey() {
    return SettingsFile::Current().Get("storage.dumpKey");
}

std::string GetUniqueDeviceID() {
    std::string characters = ToAscii(Device::Current().UniqueId());
    // Cuts or pads to exactly four: "abcdef" gives "abcd", "ab" gives "abxx".
    characters.resize(4, 'x');
    return characters;
}

std::string Encrypt(std::string_view text, std::string_view key, std::string_view vector) {
    return text.empty() ? "" : Base64::Encode(Des::Encrypt(text, ToAscii(key), ToAscii(vector)));
}

std::string Encrypt(std::string_view text, std::string_view key) {
    return Encrypt(text, key, key);
}

std::string Encrypt(std::string_view text) {
    return Encrypt(text, Key());
}

std::string Decrypt(std::string_view text, std::string_view key, std::string_view vector) {
    if (text.empty())
        return {};
    // A leading byte-order mark is dropped from the decrypted bytes.
    return TovuEncoding::BytesToString(Des::Decrypt(Base64::Decode(text), ToAscii(key), ToAscii(vector)));
}

std::string Decrypt(std::string_view text, std::string_view key) {
    return Decrypt(text, key, key);
}

std::string Decrypt(std::string_view text) {
    try {
        return Decrypt(text, Key());
    } catch (const CipherError&) {
        Log::Exception("Decrypting stored data");
        return {};
    }
}

} // namespace Ruridid::CryptHelper
