/*
 * Wraps OpenSSL for key derivation, AES-256-CBC, random bytes, Base64 and comparison. A failed
 * call becomes an exception through `Require`, so callers never receive partial output. Lengths go
 * to OpenSSL as `int`, so inputs must not be longer than that type can hold.
 */
#include "engine/core/cipher.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tanwick::Cipher {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int SizeOf(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

}  // namespace

Key::Key(std::string_view secret, std::string_view salt, int iterations) {
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length goes with it
    const int made = PKCS5_PBKDF2_HMAC_SHA1(secret.data(), SizeOf(secret), In(salt), SizeOf(salt), iterations,
                                            SizeOf(bytes), Out(bytes));
    Require(made == 1, "The key cannot be derived");
}

Key::~Key() {
    // Unlike a plain `memset`, this is not optimised away although the memory is freed next.
    OPENSSL_cleanse(bytes.data(), bytes.size());
}

std::string Key::Run(std::string_view input, std::string_view vector, bool encrypt) const {
    // OpenSSL reads 16 bytes from the vector without knowing its length.
    Require(vector.size() == kBlockSize, "The initialisation vector does not match the block size");
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 16 bytes of input become 32, and 20 also become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // On decryption the final call checks the padding, which is where a wrong key usually shows.
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(bytes), In(vector), encrypt) == 1 &&
                EVP_CipherUpdate(context.get(), Out(output), &body, In(input), SizeOf(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1,
            "The key does not fit the data");
    output.resize(body + tail);
    return output;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), SizeOf(bytes)) == 1, "The system gives no random bytes");
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 characters, and `EVP_EncodeBlock` adds a zero: 5 bytes
    // need 8 + 1, and the resize drops the last.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size(), '\0');
    const int size = text.size() % 4 == 0 && padding <= 2 ? EVP_DecodeBlock(Out(bytes), In(text), SizeOf(text)) : -1;
    Require(size >= static_cast<int>(padding), "The text is not Base64");
    // The decoder counts padded places as bytes: "QQ==" gives 3, of which 2 are cut to leave 1.
    bytes.resize(size - padding);
    return bytes;
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths come first because `CRYPTO_memcmp` reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace tanwick::Cipher
