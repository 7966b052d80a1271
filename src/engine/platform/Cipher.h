#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Ruridid {

/// Encoded or encrypted bytes are damaged, or the key does not fit them.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Standard Base64 with padding and no line breaks.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space; throws CipherError on anything else that is not Base64.
std::string Decode(std::string_view text);

} // namespace Base64

/// DES in CBC mode with PKCS#7 padding. Key and vector are 8 bytes each; other sizes and bad padding throw CipherError.
namespace Des {

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view vector);
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

} // namespace Des

/// One byte for each character of a UTF-8 text, with "?" for those outside ASCII.
std::string ToAscii(std::string_view text);

/// `count` hexadecimal digits from the system's source of randomness, whatever the app's seed.
std::string RandomHex(int count);

} // namespace Ruridid
