/*
 * Wraps OpenSSL's digests, ciphers and RSA in functions that take and return byte strings. The
 * symmetric ciphers go through a Cipher object that lives for one call: its constructor checks key
 * and IV, then Run processes the whole message. Setup and encryption failures become a CryptoError
 * through Require, while a message that does not decrypt gives an empty optional. The functions
 * keep no state of their own between calls.
 */
#include "base/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace base {
namespace {

constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

// The result borrows the caller's bytes, so the view's owner must outlive the OpenSSL call that
// reads them.
const unsigned char* In(std::string_view bytes) {
    // OpenSSL gives a null pointer a meaning of its own, and an empty view may hold one.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool held, const char* complaint) {
    if (!held) {
        // An error left in the thread's queue would be blamed on its next TLS call.
        ERR_clear_error();
        throw CryptoError(complaint);
    }
}

/// One pass of a symmetric cipher over one message.
class Cipher {
public:
    // The values are those that EVP_CipherInit_ex expects for its last parameter, so they must
    // stay 0 and 1.
    enum Direction { Decrypt = 0, Encrypt = 1 };

    Cipher(const EVP_CIPHER* kind, Direction direction, std::string_view key, std::string_view iv) {
        // OpenSSL takes bare pointers here and would read past the end of a short key or IV, so
        // the lengths are checked before the pointers are handed over. ECB has an IV length of 0,
        // which is why its callers pass an empty one.
        Require(Size(key) == EVP_CIPHER_get_key_length(kind), "the key has the wrong length");
        Require(Size(iv) == EVP_CIPHER_get_iv_length(kind), "the IV has the wrong length");
        Require(context && EVP_CipherInit_ex(Get(), kind, nullptr, In(key), In(iv), direction) == 1,
                "the cipher is not available");
    }

    EVP_CIPHER_CTX* Get() { return context.get(); }

    // Good for one message per object, because the final step ends the operation. A failure gives
    // nothing and drops whatever was already written to the output, so with GCM no plaintext gets
    // out before its tag has been checked.
    std::optional<std::string> Run(std::string_view input) {
        // The extra block leaves room for padding: with PKCS#7, 16 bytes of input encrypt to 32.
        // The resize below cuts the string to what the two steps really wrote.
        std::string output(input.size() + aesBlockSize, '\0');
        int body = 0;
        int tail = 0;
        if (EVP_CipherUpdate(Get(), Out(output), &body, In(input), Size(input)) != 1 ||
            EVP_CipherFinal_ex(Get(), Out(output) + body, &tail) != 1) {
            ERR_clear_error();
            return std::nullopt;
        }
        output.resize(body + tail);
        return output;
    }

    std::string RunOrThrow(std::string_view input) {
        auto output = Run(input);
        Require(output.has_value(), "the encryption failed");
        return std::move(*output);
    }

private:
    // Created before the constructor's body runs, so the body can test it for null, and freed even
    // when a check there throws.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free};
};

std::string Digest(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(In(data), data.size(), Out(digest), nullptr, kind, nullptr) == 1,
            "the digest is not available");
    return digest;
}

}  // namespace

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "the system gives no random bytes");
    return bytes;
}

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string HmacSha1(std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(EVP_sha1()), '\0');
    Require(HMAC(EVP_sha1(), In(key), Size(key), In(data), data.size(), Out(digest), nullptr),
            "HMAC-SHA1 is not available");
    return digest;
}

std::string AesEcbEncrypt(std::string_view key, std::string_view data) {
    return Cipher(EVP_aes_128_ecb(), Cipher::Encrypt, key, {}).RunOrThrow(data);
}

std::optional<std::string> AesEcbDecrypt(std::string_view key, std::string_view data) {
    return Cipher(EVP_aes_128_ecb(), Cipher::Decrypt, key, {}).Run(data);
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view data) {
    std::string filled(data);
    // Rounds up to whole blocks: 20 bytes become (20 + 15) / 16 * 16 = 32, while 16 stay 16 and
    // none stay none.
    filled.resize((data.size() + aesBlockSize - 1) / aesBlockSize * aesBlockSize, '\0');
    Cipher cipher(EVP_aes_128_cbc(), Cipher::Encrypt, key, iv);
    // The data already fills its blocks; with padding left on, OpenSSL would add another 16 bytes.
    EVP_CIPHER_CTX_set_padding(cipher.Get(), 0);
    return cipher.RunOrThrow(filled);
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv,
                                         std::string_view data) {
    Cipher cipher(EVP_aes_128_cbc(), Cipher::Decrypt, key, iv);
    // Must match AesCbcEncrypt, or the last block would be checked for PKCS#7 padding that was
    // never written. Input that is not a whole number of blocks still fails, in the final step.
    EVP_CIPHER_CTX_set_padding(cipher.Get(), 0);
    auto plain = cipher.Run(data);
    // The length before filling is not stored, so zeros that belonged to the data itself are
    // dropped along with the filling.
    while (plain && plain->ends_with('\0')) {
        plain->pop_back();
    }
    return plain;
}

std::string RsaEncrypt(std::string_view publicKeyDer, std::string_view data) {
    // d2i_PUBKEY moves the pointer it is given past what it has read, so it gets a variable of its
    // own.
    const unsigned char* cursor = In(publicKeyDer);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        d2i_PUBKEY(nullptr, &cursor, Size(publicKeyDer)), EVP_PKEY_free);
    Require(key && EVP_PKEY_is_a(key.get(), "RSA"), "this is not an RSA public key");

    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    Require(context && EVP_PKEY_encrypt_init(context.get()) == 1 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1,
            "RSA is not available");

    // Goes in as the room available and comes back as the bytes written. PKCS#1 v1.5 takes at
    // least 11 bytes of each block, so a 2048-bit key, with blocks of 256 bytes, accepts at most
    // 245 bytes of data.
    size_t length = EVP_PKEY_get_size(key.get());
    std::string encrypted(length, '\0');
    Require(EVP_PKEY_encrypt(context.get(), Out(encrypted), &length, In(data), data.size()) == 1,
            "the data is too long for the RSA key");
    encrypted.resize(length);
    return encrypted;
}

std::string Seal(std::string_view key, std::string_view data) {
    const std::string nonce = RandomBytes(nonceSize);
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Encrypt, key, nonce);
    const std::string encrypted = cipher.RunOrThrow(data);
    // The tag exists only once the final step has run, so it is fetched after RunOrThrow.
    std::string tag(tagSize, '\0');
    Require(EVP_CIPHER_CTX_ctrl(cipher.Get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1,
            "the encryption failed");
    // Unseal cuts the text at these same offsets: nonce at 0, tag at 12, encrypted data from 28.
    // Five bytes of data seal to 33. Another order or size would make texts that are already
    // stored unreadable.
    return nonce + tag + encrypted;
}

std::optional<std::string> Unseal(std::string_view key, std::string_view sealed) {
    // Exactly 28 bytes is valid: that is what empty data seals to. The check also keeps the substr
    // calls below within range.
    if (sealed.size() < nonceSize + tagSize) {
        return std::nullopt;
    }
    Cipher cipher(EVP_aes_256_gcm(), Cipher::Decrypt, key, sealed.substr(0, nonceSize));
    std::string tag(sealed.substr(nonceSize, tagSize));
    // GCM compares the tag in the final step, so it has to be set before Run. A mismatch makes Run
    // give nothing. A key of the wrong length, in contrast, throws from the constructor above.
    EVP_CIPHER_CTX_ctrl(cipher.Get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data());
    return cipher.Run(sealed.substr(nonceSize + tagSize));
}

}  // namespace base
