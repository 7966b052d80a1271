#pragma once

#include <string>
#include <string_view>

namespace Ruridid {

/// The envelope round stored user data: DES-CBC over UTF-8, written as Base64. An empty text stays empty both ways.
namespace CryptHelper {

/// The key of this device's user models.
std::string Key();
/// The key of whole dumps, which all installations share.
std::string StdKey();
/// The four characters that the device gives to Key().
std::string GetUniqueDeviceID();

std::string Encrypt(std::string_view text, std::string_view key, std::string_view vector);
std::string Encrypt(std::string_view text, std::string_view key);
std::string Encrypt(std::string_view text);

// These two throw CipherError on a damaged text or a wrong key.
std::string Decrypt(std::string_view text, std::string_view key, std::string_view vector);
std::string Decrypt(std::string_view text, std::string_view key);
/// Logs a damaged text or a wrong key, and gives the empty text then.
std::string Decrypt(std::string_view text);

} // namespace CryptHelper

/// Texts as the bytes of attachments: UTF-8 without a byte-order mark.
namespace TovuEncoding {

inline std::string StringToBytes(std::string_view text) {
    return std::string(text);
}

inline std::string BytesToString(std::string_view bytes) {
    return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

} // namespace TovuEncoding

} // namespace Ruridid
