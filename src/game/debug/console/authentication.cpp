/*
 * Stores the console password in encrypted form and checks typed input against it.
 * ConsoleSettings::For produces the three settings, and Authentication::Try reads them back,
 * decrypts the password and compares. Both directions must agree on the iteration count and on the
 * length and vector that precede the encrypted text.
 */
#include "game/debug/console/authentication.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/cipher.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "services/operator_settings.h"

namespace tanwick::morvik {
namespace {

constexpr int kKeyIterations = 1000;
constexpr std::size_t kSecretDigits = 13;
constexpr std::size_t kLengthBytes = 4;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void RequireArgument(std::string_view value, const char* name) {
    if (value.empty()) throw std::invalid_argument(fmt::format("The argument {} is missing", name));
}

std::string RandomDigits() {
    std::string digits = Cipher::RandomBytes(kSecretDigits);
    // The low four bits pick the digit: 0x3C gives 12 and so 'C'. The mask also keeps the index
    // within 0 to 15 when char is signed and the byte is negative.
    for (char& digit : digits) digit = "0123456789ABCDEF"[digit & 0xF];
    return digits;
}

}  // namespace

ConsoleSettings ConsoleSettings::For(std::string_view plainPassword) {
    ConsoleSettings settings{.secret = RandomDigits(), .salt = RandomDigits()};
    settings.password = Crypto::EncryptStringAES(plainPassword, settings.secret, settings.salt);
    return settings;
}

void ConsoleSettings::Fields(JsonFields& f) {
    f("password", password)("secret", secret)("salt", salt);
}

std::string Crypto::EncryptStringAES(std::string_view plainText, std::string_view sharedSecret, std::string_view salt) {
    RequireArgument(plainText, "plainText");
    RequireArgument(sharedSecret, "sharedSecret");
    // A new vector for each call makes equal passwords encrypt to different texts.
    const std::string vector = Cipher::RandomBytes(Cipher::kBlockSize);
    // Least significant byte first; the 16 bytes of an AES block give 10 00 00 00.
    const std::string length{static_cast<char>(vector.size()), 0, 0, 0};
    return Cipher::ToBase64(length + vector +
                            Cipher::Key(sharedSecret, salt, kKeyIterations).Encrypt(plainText, vector));
}

std::string Crypto::DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret,
                                     std::string_view salt) {
    RequireArgument(cipherText, "cipherText");
    RequireArgument(sharedSecret, "sharedSecret");
    const std::string bytes = Cipher::FromBase64(cipherText);
    std::string_view stream = bytes;
    // Advances `stream` past the vector, leaving just the encrypted text for Decrypt. Both are
    // views into `bytes`, which has to stay alive until then.
    const std::string_view vector = ReadByteArray(stream);
    const std::string plain = Cipher::Key(sharedSecret, salt, kKeyIterations).Decrypt(stream, vector);
    // A leading mark would otherwise count as part of the password and make the comparison fail.
    return plain.starts_with(kByteOrderMark) ? plain.substr(kByteOrderMark.size()) : plain;
}

std::string_view Crypto::ReadByteArray(std::string_view& stream) {
    if (stream.size() < kLengthBytes) throw std::runtime_error("Stream did not contain properly formatted byte array");
    // Read without its sign, a negative length is merely too long.
    std::uint32_t length = 0;
    // Runs from the last byte to the first: 10 01 00 00 becomes 0x0110, or 272. Without the
    // unsigned cast, a byte such as 0x80 could extend its sign over the higher bits.
    for (std::size_t i = kLengthBytes; i-- > 0;) length = length << 8 | static_cast<unsigned char>(stream[i]);
    stream.remove_prefix(kLengthBytes);
    // Must come before remove_prefix, which is undefined beyond the end of the view.
    if (length > stream.size()) throw std::runtime_error("Did not read byte array properly");
    const std::string_view bytes = stream.substr(0, length);
    stream.remove_prefix(length);
    return bytes;
}

bool Authentication::Try(std::string_view password) {
    const auto settings = Global<services::OperatorSettings>().Section<ConsoleSettings>();
    // Missing settings are refused here because RequireArgument throws std::invalid_argument,
    // which the handler for std::runtime_error below would let through.
    if (password.empty() || settings.password.empty() || settings.secret.empty() || settings.salt.empty()) return false;
    try {
        return Cipher::SecretsEqual(Crypto::DecryptStringAES(settings.password, settings.secret, settings.salt),
                                    password);
    } catch (const std::runtime_error& error) {
        Log::Error("[Console] The stored password is unusable: {}", error.what());
        return false;
    }
}

}  // namespace tanwick::morvik
