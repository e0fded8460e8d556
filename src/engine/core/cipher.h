#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Bytes are held in strings. Whatever cannot be done throws, with a message that holds none of its input.
namespace tanwick::Cipher {

inline constexpr std::size_t kBlockSize = 16;

/// An AES-256 key, made by PBKDF2 with HMAC-SHA1 and wiped when it ends.
class Key {
public:
    Key(std::string_view secret, std::string_view salt, int iterations);
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key();

    /// CBC mode with PKCS#7 padding.
    std::string Encrypt(std::string_view plain, std::string_view vector) const { return Run(plain, vector, true); }
    std::string Decrypt(std::string_view cipher, std::string_view vector) const { return Run(cipher, vector, false); }

private:
    std::string Run(std::string_view input, std::string_view vector, bool encrypt) const;

    std::string bytes = std::string(32, '\0');
};

std::string RandomBytes(std::size_t count);
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
/// Takes as long wherever two texts of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace tanwick::Cipher
