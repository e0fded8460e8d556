#pragma once

#include <string>
#include <string_view>

namespace tanwick {
class JsonFields;
}

namespace tanwick::morvik {

/// The operator's settings for the console. There are no defaults, and none of them is ever logged.
struct ConsoleSettings {
    static constexpr std::string_view kSection = "console";

    /// With a fresh secret and salt.
    static ConsoleSettings For(std::string_view plainPassword);
    void Fields(JsonFields& f);

    /// Encrypted.
    std::string password;
    std::string secret;
    std::string salt;
};

/// The stored form of a password: Base64 of a 32-bit little-endian length, an initialisation vector of that length,
/// and the text in AES-256-CBC under a key derived from the secret and the salt. A malformed one throws.
namespace Crypto {

std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret, std::string_view salt);
std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret, std::string_view salt);
/// Takes one length and its bytes off the front of `stream`.
std::string_view ReadByteArray(std::string_view& stream);

}  // namespace Crypto

namespace Authentication {

/// Refuses every password while the settings are unset or malformed.
bool Try(std::string_view password);

}  // namespace Authentication
}  // namespace tanwick::morvik
