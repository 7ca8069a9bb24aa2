/*
 * Checks AES, DES, RSA, MD5, Base64, byte scrambling and UTF-8 decoding against known outputs and
 * by round trips. The fixture stores a key and IV in AppStrings, which the short AES forms read,
 * so they depend on that step having run. Failing calls return an empty optional and log an error,
 * and the tests check both sides. Tests that count errors case by case clear the log before each
 * call, so that one case cannot satisfy the count of another.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/AppStrings.h"
#include "framework/util/codec/AppKeyCipher.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/bytes/CodecText.h"
#include "framework/util/crypto/DesUtil.h"
#include "framework/util/crypto/Md5Util.h"
#include "framework/util/crypto/RsaUtil.h"
#include "framework/util/bytes/StringScrambleUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

using Bytes = std::vector<uint8_t>;

// Each character is one byte of the key, not a hex digit, so sixteen characters make a 128-bit
// key. The IV is sixteen bytes in the same way, one AES block.
const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// Turns each pair of hex digits into one byte. An odd digit at the end is dropped, so "abc" gives
// the single byte 0xAB, and std::stoi throws when a pair does not start with a number.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

std::string ToHex(const Bytes& bytes) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        // High half first, as FromHex expects: 0x9F becomes "9f".
        out += d[b >> 4];
        out += d[b & 15];
    }
    return out;
}

class CipherTest : public qxtest::FrameworkTest {
protected:
    // GoogleTest builds a new fixture for each test, so this also undoes a key that an earlier
    // test of this fixture stored.
    CipherTest() { AppStrings::Set(kKey, kIv); }
    int Errors(const std::string& contains) const { return log.Count(LogType::Error, contains); }
};

TEST_F(CipherTest, AesPadsTheUtf8BytesWithZerosToWholeBlocks) {
    struct Case {
        std::string text;
        size_t cipherLength;
    };
    // Text that already fills its blocks gets nothing added: 15 bytes take one zero, 16 take none,
    // and 17 take fifteen to reach 32.
    const Case cases[] = {
        {"", 0},
        {std::string(15, 'a'), 16},
        {std::string(16, 'b'), 16},
        {std::string(17, 'c'), 32},
        {std::string(32, 'd'), 32},
        // Five characters of three bytes each: padded by bytes, not characters.
        {"\xe5\x90\x88\xe6\x88\x90\xe6\xb8\xb8\xe6\x88\x8f\xe5\x90\xa7", 16},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> cipher = AesUtil::Encrypt(c.text);
        // Empty text encrypts to an optional that holds no bytes, which differs from the empty
        // optional of a failure. The check must therefore ask whether a value is present, not
        // whether there are bytes.
        ASSERT_TRUE(cipher) << c.text;
        EXPECT_EQ(cipher->size(), c.cipherLength) << c.text;
        EXPECT_EQ(AesUtil::Decrypt(*cipher), c.text) << "trailing zero padding is cut off";
    }
    EXPECT_EQ(Errors(""), 0);
}

TEST_F(CipherTest, AesMatchesTheStandardCipherUnderTheApplicationKey) {
    // openssl enc -aes-128-cbc -nopad over the text followed by 8 zero bytes.
    const std::string text = R"({"type":"S2C_reg_login"})";
    const Bytes expected = FromHex("6096af494ce1206979fcdbfb5184f1c3e37ab564f3acdadfcfc9a3c449a06d3d");
    EXPECT_EQ(AesUtil::Encrypt(text, kKey, kIv), expected);
    EXPECT_EQ(AesUtil::Encrypt(text), expected) << "the one-argument form uses AppStrings";
    EXPECT_EQ(AesUtil::Decrypt(expected), text);
    // A whole block of text gets no padding block.
    EXPECT_EQ(AesUtil::Encrypt("0123456789abcdef"), FromHex("6575cf6b37479d9215337ff9767fe786"));

    // Longer keys select AES-192 and AES-256.
    for (const std::string& key : {std::string(24, 'k'), std::string(32, 'k')}) {
        const std::optional<Bytes> c = AesUtil::Encrypt(text, key, kIv);
        ASSERT_TRUE(c);
        // There are no reference bytes for the longer keys. A result that differs from the AES-128
        // one shows that the key matters, and the round trip shows that both directions choose the
        // same variant.
        EXPECT_NE(*c, expected);
        EXPECT_EQ(AesUtil::Decrypt(*c, key, kIv), text);
    }
}

TEST_F(CipherTest, AesDecryptCutsAtTheFirstNulUnlessItComesFirst) {
    using namespace std::string_literals;
    struct Case {
        std::string plain;
        std::string expected;
    };
    // Zero padding looks the same as NULs in the text, so whatever follows an inner NUL is lost,
    // as "cd" is here. The s suffix keeps the NULs inside the literals. In the second case four
    // bytes are padded with twelve, and all sixteen come back.
    const Case cases[] = {
        {"ab\0cd"s, "ab"},
        {"\0abc"s, "\0abc"s + std::string(12, '\0')},  // a leading NUL keeps the whole text
        {std::string(16, '\0'), std::string(16, '\0')},
    };
    for (const Case& c : cases) {
        const std::optional<Bytes> cipher = AesUtil::Encrypt(c.plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(AesUtil::Decrypt(*cipher), c.expected);
    }
    // A wrong key deciphers to noise, which still comes back as well-formed UTF-8.
    const std::optional<Bytes> cipher = AesUtil::Encrypt(std::string(64, 'x'));
    // This key is wrong but has a valid length, so the call is not refused. A returned value does
    // not show that the key was right.
    const std::optional<std::string> noise = AesUtil::Decrypt(*cipher, "fedcba9876543210", kIv);
    ASSERT_TRUE(noise);
    EXPECT_TRUE(CodecText::IsValidUtf8(*noise));
}

TEST_F(CipherTest, AesRefusesBadKeysIvsAndPartialBlocksWithoutLoggingTheKey) {
    // A text that is easy to recognise, so that a search of the log would find it.
    const std::string secretKey = "S3cretKeyZZZZZZ";  // 15 bytes
    struct Case {
        const char* what;
        std::function<bool()> fails;
        const char* line;
    };
    // The calls are wrapped in lambdas so that they run inside the loop, after log.Clear(). Run
    // here, their errors would be wiped before being counted.
    const Case cases[] = {
        {"15-byte key", [&] { return !AesUtil::Encrypt("x", secretKey, kIv); },
         "[AesUtil]Encrypt Fail: the key has 15 bytes"},
        {"17-byte key", [&] { return !AesUtil::Encrypt("x", secretKey + "ZZ", kIv); },
         "the key has 17 bytes"},
        {"15-byte IV", [&] { return !AesUtil::Encrypt("x", kKey, kIv.substr(1)); }, "the IV has 15 bytes"},
        {"decrypt with bad key", [&] { return !AesUtil::Decrypt(Bytes(16), secretKey, kIv); },
         "[AesUtil]Decrypt Fail: the key has 15"},
        {"17 bytes of ciphertext", [&] { return !AesUtil::Decrypt(Bytes(17)); },
         "17 bytes, not a multiple of 16"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_TRUE(c.fails()) << c.what;
        EXPECT_EQ(Errors(c.line), 1) << c.what;
    }
    // The one-argument form now picks up the 15-byte key from AppStrings and must refuse it too.
    // The log may state the key's length but never its text.
    AppStrings::Set(secretKey, kIv);
    EXPECT_FALSE(AesUtil::Encrypt("x"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("S3cretKey"), std::string::npos);
}

TEST_F(CipherTest, Base64FollowsRfc4648) {
    // Three bytes become four characters, and padding fills the last group. For "f", 0x66 is
    // 01100110: the first six bits are 25, Z, and the remaining 10 filled with zeros is 32, g,
    // followed by two equals signs.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Util::EncodeText(plain), encoded);
        EXPECT_EQ(Base64Util::DecodeText(encoded), plain);
    }
    // Covers every byte value. 256 is 85 groups of three plus one byte, so the end needs padding
    // as well.
    const Bytes all = [] {
        Bytes b;
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Base64Util::Decode(Base64Util::Encode(all)), all);
    EXPECT_EQ(Base64Util::Decode("Zm9v\r\nYmFy\n"), CodecText::ToBytes("foobar"))
        << "line breaks are skipped";
    EXPECT_EQ(Base64Util::DecodeText(Base64Util::EncodeText("\xe5\x90\x88\xe6\x88\x90")),
              "\xe5\x90\x88\xe6\x88\x90");
}

TEST_F(CipherTest, Base64RejectsMalformedText) {
    // The cases include missing padding, too much of it, data after or between padding, a
    // character outside the alphabet, and a lone last character, whose six bits cannot fill a
    // byte.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zg=a", "Zm9vY", "=Zg=", "Zm9v Y"}) {
        log.Clear();
        EXPECT_FALSE(Base64Util::Decode(bad)) << bad;
        EXPECT_EQ(Errors("[Base64Util]Decode Fail"), 1) << bad;
    }
}

TEST_F(CipherTest, Md5OfTextsAndFiles) {
    const std::pair<std::string, std::string> digests[] = {
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"\xe5\x90\x88\xe6\x88\x90", "C29E4097806F93F9C0722E7D3DA7002A"},
    };
    int i = 0;
    for (const auto& [text, digest] : digests) {
        EXPECT_EQ(Md5Util::GetMD5(text), digest);
        const auto path = temp.path() / ("f" + std::to_string(i++));
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before it is hashed. Binary mode keeps the bytes identical to the text.
        std::ofstream(path, std::ios::binary) << text;
        std::string lower = digest;
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(Md5Util::GetFileMD5(path), lower) << "the file form is lowercase";
    }
    // Empty text yields no digest and, as the next line shows, that does not count as an error.
    EXPECT_FALSE(Md5Util::GetMD5(""));
    EXPECT_EQ(Errors(""), 0);

    // A directory exists but cannot be read as a file, so checking for existence alone would not
    // be enough.
    for (const auto& path : {temp.path() / "missing", temp.path()}) {
        log.Clear();
        EXPECT_FALSE(Md5Util::GetFileMD5(path)) << path;
        EXPECT_EQ(Errors("[Md5Util]GetFileMD5 fail error: "), 1) << path;
    }
}

TEST_F(CipherTest, DesCbcWithPkcs7Padding) {
    // DES takes eight bytes for both key and IV. The 12-byte text is padded with four bytes to 16,
    // which prints as 32 hex digits.
    const Bytes key = CodecText::ToBytes("zendric!");
    const Bytes iv = CodecText::ToBytes("12345678");
    // openssl enc -des-cbc -provider legacy.
    const std::optional<Bytes> cipher = DesUtil::Encrypt(CodecText::ToBytes("merge puzzle"), key, iv);
    ASSERT_TRUE(cipher) << "the legacy provider loads";
    EXPECT_EQ(ToHex(*cipher), "98aa46b439de86b3edef89861a30b066");
    EXPECT_EQ(DesUtil::Decrypt(*cipher, key, iv), CodecText::ToBytes("merge puzzle"));
    // On failure value_or supplies empty bytes, so the comparison fails cleanly where reading an
    // empty optional would be undefined.
    EXPECT_EQ(ToHex(DesUtil::Encrypt({}, key, iv).value_or(Bytes{})), "42e6af9186865bcf")
        << "a whole padding block";

    Bytes damaged = *cipher;
    // In CBC a changed last block decrypts to entirely different bytes, so the padding at its end
    // no longer fits.
    damaged.back() ^= 0x01;
    EXPECT_FALSE(DesUtil::Decrypt(damaged, key, iv)) << "the padding no longer checks";
    EXPECT_FALSE(DesUtil::Encrypt(*cipher, Bytes(7), iv));
    EXPECT_FALSE(DesUtil::Decrypt(*cipher, key, Bytes(16)));
    // One error each for the damaged text, the 7-byte key and the 16-byte IV.
    EXPECT_EQ(Errors("[DesUtil]"), 3);
    // The rest of the process keeps its default algorithms.
    EXPECT_TRUE(AesUtil::Encrypt("x"));
}

TEST_F(CipherTest, RsaKeysInXmlAndPkcs1Padding) {
    const std::optional<RsaUtil::KeyPair> keys = RsaUtil::GenerateKeys();
    ASSERT_TRUE(keys);
    // rfind with position 0 can match at the start only, which makes it a prefix test.
    EXPECT_EQ(keys->publicKey.rfind("<RSAKeyValue><Modulus>", 0), 0u);
    // AQAB is Base64 for the bytes 01 00 01, the exponent 65537.
    EXPECT_NE(keys->publicKey.find("<Exponent>AQAB</Exponent>"), std::string::npos);
    // D is the private exponent and must not appear in the public key.
    EXPECT_EQ(keys->publicKey.find("<D>"), std::string::npos);
    for (const char* element : {"<P>", "<Q>", "<DP>", "<DQ>", "<InverseQ>", "<D>"}) {
        EXPECT_NE(keys->privateKey.find(element), std::string::npos) << element;
    }
    const Bytes data = CodecText::ToBytes("player uid 42");
    const std::optional<Bytes> cipher = RsaUtil::Encrypt(data, keys->publicKey);
    ASSERT_TRUE(cipher);
    // A ciphertext is as long as the modulus: 128 bytes, so 1024 bits.
    EXPECT_EQ(cipher->size(), 128u);
    EXPECT_EQ(RsaUtil::Decrypt(*cipher, keys->privateKey), data);
    EXPECT_NE(RsaUtil::Encrypt(data, keys->publicKey), cipher) << "PKCS#1 v1.5 padding is random";
    EXPECT_EQ(Errors(""), 0);

    Bytes damaged = *cipher;
    damaged[5] ^= 0x40;
    struct Case {
        const char* what;
        bool failed;
    };
    // These calls run while the array is filled, unlike the AES cases above, so their errors add
    // up in one log and are counted together at the end. PKCS#1 v1.5 needs at least 11 bytes of
    // padding, which leaves 128 - 11 = 117 for data.
    const Case cases[] = {
        {"117 bytes fit, 118 do not", !RsaUtil::Encrypt(Bytes(118, 'x'), keys->publicKey)},
        {"a public key cannot decrypt", !RsaUtil::Decrypt(*cipher, keys->publicKey)},
        {"damaged ciphertext", !RsaUtil::Decrypt(damaged, keys->privateKey)},
        {"not XML", !RsaUtil::Encrypt(data, "garbage")},
        {"bad Base64",
         !RsaUtil::Encrypt(data,
                           "<RSAKeyValue><Modulus>!!</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>")},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.failed) << c.what;
    EXPECT_TRUE(RsaUtil::Encrypt(Bytes(117, 'x'), keys->publicKey));
    // A lower bound, so a call may log more than one line.
    EXPECT_GE(Errors("[RsaUtil]"), 5);
}

TEST_F(CipherTest, ScrambleCombinesWithTheTableCyclicallyInPlace) {
    // Combining a zero byte gives the table entry itself, which exposes the table. 25 bytes pass
    // through its twelve entries twice and end on entry 0 again, so wrapping is covered.
    Bytes zeros(25, 0);
    Bytes& same = StringScrambleUtil::Encrypt(zeros);
    EXPECT_EQ(&same, &zeros) << "in place";
    for (size_t i = 0; i < zeros.size(); ++i) EXPECT_EQ(zeros[i], StringScrambleUtil::kTable[i % 12]) << i;

    const std::string text = "合成 merge";
    Bytes bytes = CodecText::ToBytes(text);
    StringScrambleUtil::Encrypt(bytes);
    EXPECT_NE(bytes, CodecText::ToBytes(text));
    EXPECT_EQ(StringScrambleUtil::DecryptText(bytes), text);
}

TEST(CodecTextTest, Utf8DecodingReplacesEachIllFormedSubpart) {
    // Bytes that could begin a valid character are replaced together, so E5 90 gives one mark,
    // while bytes that cannot begin or continue one are replaced singly. The literal before b is
    // split because the hex escape would otherwise take b as another digit.
    const std::pair<std::string, std::string> cases[] = {
        {"plain {}", "plain {}"},
        {"\xe5\x90\x88", "\xe5\x90\x88"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"a\xe5\x90"
         "b",
         "a\xef\xbf\xbd"
         "b"},                                                     // truncated sequence: one replacement
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                  // overlong form
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // surrogate
        {"\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // past U+10FFFF
        {"\x80x", "\xef\xbf\xbdx"},
        {"xyz\xe5", "xyz\xef\xbf\xbd"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(CodecText::DecodeUtf8(in), out);
        // Text is valid exactly when decoding leaves it unchanged, which ties the two functions
        // together.
        EXPECT_EQ(CodecText::IsValidUtf8(in), in == out);
    }
    // Four ASCII characters and one of three bytes: five characters in seven bytes.
    EXPECT_EQ(CodecText::CharCount("C2S_\xe5\x90\x88"), 5u);
}

}  // namespace
