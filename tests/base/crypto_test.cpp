/*
 * Checks the encodings, digests, ciphers, seals and ids against fixed results, openssl or their
 * own inverse. Malformed input to a decoder or a decryption has to give an empty optional, while a
 * wrong key, a wrong initialization vector or an oversized RSA text has to throw CryptoError. The
 * AES tests share one key of 16 bytes.
 */
#include "base/crypto.h"

#include <gmock/gmock.h>

#include <set>

#include "base/encoding.h"
#include "base/files.h"
#include "base/guid.h"
#include "support/temp_folder.h"

// The expected bytes were made with the openssl command.

namespace base {
namespace {

using namespace std::string_literals;

constexpr std::string_view key = "0123456789abcdef";
constexpr std::string_view iv = "ABCDEFGHIJKLMNOP";

TEST(Encoding, Base64KeepsEveryByteAtEveryLength) {
    // The lengths cover no, two and one padding signs. The last case needs the string suffix,
    // since a plain literal would end at its first zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xfb\xff\0\0"s, "+/8AAA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // White space is skipped, and a padded group may end the text: "foo" and "f" are joined.
    EXPECT_EQ(FromBase64(" Zm9v\r\nZg==\n"), "foof");
}

TEST(Encoding, MalformedTextGivesNothing) {
    // The last text has 8 bytes, a whole number of groups, so its length alone does not give it
    // away.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "红黑AB"}) {
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    }
    // Signs and spaces are listed because common number parsers would accept them.
    for (const char* text : {"a", "0g", "-1", " 1"}) {
        EXPECT_EQ(FromHex(text), std::nullopt) << text;
    }
    EXPECT_EQ(FromHex("00fFa0"), "\0\xff\xa0"s);
}

TEST(Crypto, DigestsMatchOpenssl) {
    EXPECT_EQ(ToHex(Md5("红黑")), "1acc3c056a9fd06e703efd1c694339bc");
    EXPECT_EQ(ToHex(HmacSha1("key", "a=1&b=2")), "8465655f0f164a36a4fb8ad0e83c6c0fe336c0b0");
    EXPECT_EQ(ToHex(HmacSha1({}, "a=1&b=2")), "bb97f05cb29f9287f49741f669508982bd47e303");
}

TEST(Crypto, EcbAlwaysPads) {
    EXPECT_EQ(ToHex(AesEcbEncrypt(key, "Emberline")), "037ff0f43fba9bd664e319198de6d670");
    // The text fills one block exactly and still gets a second one that holds nothing but padding.
    // Cut to the first block, the result ends in "f", which is no valid padding, so decryption
    // gives nothing.
    const std::string encrypted = AesEcbEncrypt(key, "0123456789abcdef");
    EXPECT_EQ(ToHex(encrypted), "72727e881edcfd0100a718687909b565377222e061a924c591cd9c27ea163ed4");

    EXPECT_EQ(AesEcbDecrypt(key, encrypted), "0123456789abcdef");
    EXPECT_EQ(AesEcbDecrypt(key, encrypted.substr(0, 16)), std::nullopt);
    EXPECT_THROW(AesEcbEncrypt("short", "data"), CryptoError);
}

TEST(Crypto, CbcFillsOnlyAnUnfinishedBlock) {
    const std::string encrypted = AesCbcEncrypt(key, iv, "seventeen bytes!!");
    EXPECT_EQ(ToHex(encrypted), "67849528c984b28a47815d3a0260e2dd1d6b3128c000095dc7ec112a2245f5a1");
    // One byte less makes the text exactly 16 bytes long, and no block is added. In CBC the first
    // block does not depend on later ones, so it equals the start of the longer result.
    EXPECT_EQ(AesCbcEncrypt(key, iv, "seventeen bytes!"), encrypted.substr(0, 16));
    EXPECT_EQ(AesCbcEncrypt(key, iv, ""), "");

    EXPECT_EQ(AesCbcDecrypt(key, iv, encrypted), "seventeen bytes!!");
    // 31 bytes are not whole blocks.
    EXPECT_EQ(AesCbcDecrypt(key, iv, encrypted.substr(1)), std::nullopt);
    EXPECT_THROW(AesCbcEncrypt(key, "short", "data"), CryptoError);
}

TEST(Crypto, OpensslDecryptsOurRsa) {
    const support::TempFolder folder;
    // The assertion inside ends just this lambda, not the test.
    const auto openssl = [&](std::string_view arguments) {
        const std::string command =
            fmt::format("cd '{}' && openssl {} 2>/dev/null", folder.Path().string(), arguments);
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    };
    openssl("genrsa -out private.pem 1024");
    openssl("pkey -in private.pem -pubout -outform DER -out public.der");
    const std::string publicKey = ReadFile(folder.Path() / "public.der").value();

    folder.Write("encrypted", RsaEncrypt(publicKey, "pass 密码"));
    openssl("pkeyutl -decrypt -inkey private.pem -in encrypted -out plain");
    EXPECT_EQ(ReadFile(folder.Path() / "plain"), "pass 密码");

    // A key of 1024 bits takes 128 bytes, of which PKCS #1 v1.5 padding needs at least 11. That
    // leaves 117, so 118 is the first length that must fail.
    EXPECT_THROW(RsaEncrypt(publicKey, std::string(118, 'x')), CryptoError);
    EXPECT_THROW(RsaEncrypt(publicKey.substr(0, 50), "pass"), CryptoError);
    EXPECT_THROW(RsaEncrypt("", "pass"), CryptoError);
}

TEST(Crypto, ASealBreaksWithAnyChangedByte) {
    const std::string sealKey = RandomBytes(sealKeySize);
    const std::string sealed = Seal(sealKey, "token");
    EXPECT_EQ(Unseal(sealKey, sealed), "token");
    // Sealing the same text twice must differ.
    EXPECT_NE(Seal(sealKey, "token"), sealed);
    EXPECT_EQ(Unseal(sealKey, Seal(sealKey, "")), "");

    // Flips one bit of each byte in turn, and also cuts the seal at each length from zero up.
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_EQ(Unseal(sealKey, changed), std::nullopt) << i;
        EXPECT_EQ(Unseal(sealKey, sealed.substr(0, i)), std::nullopt) << i;
    }
}

TEST(Guid, IsWellFormedAndNew) {
    std::set<std::string> guids;
    for (int i = 0; i < 2100; ++i) {
        guids.insert(NewGuid());
    }
    // The set drops duplicates, so its size shows that each id was new.
    EXPECT_EQ(guids.size(), 2100u);
    // The pattern requires the version digit 4 and a variant digit of 8, 9, a or b. The extra
    // parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{*guids.begin(), *guids.rbegin()}),
                testing::Each(testing::MatchesRegex(
                    "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
}

}  // namespace
}  // namespace base
