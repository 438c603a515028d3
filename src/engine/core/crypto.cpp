/*
 * Wraps OpenSSL, libmcrypt and zlib behind functions on byte strings. The encrypting and
 * decrypting calls all meet in `RunCbc`, which checks sizes, fills up the last block and picks the
 * library by block length. Library failures surface as exceptions through `Require`, while wrong
 * sizes throw `std::invalid_argument`.
 */
#include "engine/core/crypto.h"

#include "engine/core/encoding.h"

#include <mcrypt.h>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>
#include <zlib.h>

namespace drevan {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    // To these libraries a null pointer means something else than "no bytes".
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("The cryptography library failed");
    }
}

// Works in place, which needs whole blocks. With padding switched off, the single update writes
// them all, so no final call follows.
void RunAes128(std::string& data, std::string_view key, std::string_view iv, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    Require(context &&
            EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, Bytes(key), Bytes(iv),
                              direction == Direction::Encrypt) &&
            EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
            EVP_CipherUpdate(context.get(), WritableBytes(data), &written, Bytes(data), static_cast<int>(data.size())));
}

// Key and vector are copies because libmcrypt takes pointers to writable memory.
void RunRijndael256(std::string& data, std::string key, std::string iv, Direction direction) {
    // libmcrypt fills its tables on first use, unguarded.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    // The 256 is the block length in bits. AES-256 has 128-bit blocks and cannot stand in for
    // this.
    char algorithm[] = "rijndael-256";
    char mode[] = "cbc";
    const MCRYPT cipher = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    Require(cipher != MCRYPT_FAILED);
    // Failure is kept in a flag rather than thrown at once, so that the module is closed first.
    bool succeeded = mcrypt_generic_init(cipher, key.data(), static_cast<int>(key.size()), iv.data()) >= 0;
    if (succeeded) {
        const auto run = direction == Direction::Encrypt ? mcrypt_generic : mdecrypt_generic;
        succeeded = run(cipher, data.data(), static_cast<int>(data.size())) == 0;
        mcrypt_generic_deinit(cipher);
    }
    mcrypt_module_close(cipher);
    Require(succeeded);
}

std::string RunCbc(std::string data, std::string_view key, std::string_view iv, Direction direction) {
    // The vector's length chooses the cipher, and the key must match it.
    const size_t block = iv.size();
    if (key.size() != block || (block != 16 && block != 32)) {
        throw std::invalid_argument("Key and initialisation vector must both be 16 or both be 32 bytes long");
    }
    if (data.size() % block != 0) {
        if (direction == Direction::Decrypt) {
            throw std::invalid_argument("The cipher text is not a whole number of blocks");
        }
        // With 16-byte blocks, 20 bytes get 16 - 4 = 12 zeros and become 32. The length is not
        // recorded, so a caller whose text may end in zeros must keep it elsewhere.
        data.append(block - data.size() % block, '\0');
    }
    // Empty input reaches neither library, but its key and vector have been checked by now.
    if (data.empty()) {
        return data;
    }
    if (block == 16) {
        RunAes128(data, key, iv, direction);
    } else {
        RunRijndael256(data, std::string(key), std::string(iv), direction);
    }
    return data;
}

} // namespace

std::string EncryptCbc(std::string_view plain, std::string_view key, std::string_view iv) {
    // Room for the filling zeros, so that the text is copied once.
    std::string data;
    data.reserve(plain.size() + iv.size());
    data = plain;
    return RunCbc(std::move(data), key, iv, Direction::Encrypt);
}

std::string EncryptCbcInPlace(std::string plain, std::string_view key, std::string_view iv) {
    return RunCbc(std::move(plain), key, iv, Direction::Encrypt);
}

std::string DecryptCbc(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunCbc(std::string(cipher), key, iv, Direction::Decrypt);
}

std::string DecryptCbc(std::string&& cipher, std::string_view key, std::string_view iv) {
    return RunCbc(std::move(cipher), key, iv, Direction::Decrypt);
}

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(Bytes(bytes), bytes.size(), WritableBytes(digest)));
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), Bytes(key), static_cast<int>(key.size()), Bytes(bytes), bytes.size(),
                 WritableBytes(digest), nullptr));
    return digest;
}

uint32_t Crc32(std::string_view bytes, uint32_t before) {
    // zlib answers a null pointer with the starting value 0, which would lose `before`; through
    // `Bytes`, an empty text returns `before` unchanged. `crc32_z` takes the length as a `size_t`.
    return static_cast<uint32_t>(crc32_z(before, Bytes(bytes), bytes.size()));
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    // Compared with 1 because OpenSSL can report failure as a negative number, which would convert
    // to true.
    Require(RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // version: random
    // Sets the top two bits to 10, so this byte's first hex digit is 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // variant
    std::string text = ToHex(bytes);
    // Goes from back to front, so a dash does not shift the places still to come.
    for (const size_t at : {20, 16, 12, 8}) {
        text.insert(at, "-");
    }
    return text;
}

} // namespace drevan
