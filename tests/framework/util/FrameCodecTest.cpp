#include <gtest/gtest.h>

#include <lz4.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "JsonTestRecords.h"
#include "engine/runtime/Random.h"
#include "framework/core/AppSetting.h"
#include "framework/core/AppStrings.h"
#include "framework/dispatch/JsonProto.h"
#include "framework/util/codec/AppKeyCipher.h"
#include "framework/util/bytes/Base64Util.h"
#include "framework/util/bytes/CompressUtil.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/bytes/Lz4Util.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

using Bytes = std::vector<uint8_t>;

const char* const kLz4Fail = "[JsonEncryptUtil]DecompressLZ4JsonProto Fail!";

struct C2S_heartbeat_data {
    int64_t time = 0;
    std::string note;
    ZC_JSON_RECORD(C2S_heartbeat_data, time, note);
};
struct C2S_heartbeat : BaseC2SJsonProto {
    C2S_heartbeat_data data;
    ZC_JSON_DERIVED_RECORD(C2S_heartbeat, BaseC2SJsonProto, data);
};

// A JSON object of exactly `size` bytes (size >= 12).
std::string JsonOfSize(size_t size, char fill = 'a') {
    const std::string head = R"({"data":")";
    const std::string tail = R"("})";
    return head + std::string(size - head.size() - tail.size(), fill) + tail;
}

Bytes WithLength(Bytes frame, uint32_t length) {
    for (int k = 0; k < 4; ++k) frame[static_cast<size_t>(1 + k)] = static_cast<uint8_t>(length >> (8 * k));
    return frame;
}

class FrameCodecTest : public qxtest::FrameworkTest {
protected:
    FrameCodecTest() {
        AppStrings::Set("0123456789abcdef", "fedcba9876543210");
        AppSetting::PackageId = "com.quorlantix.merge";  // 20 characters
        ChannelStringCipher::Reset();
    }
    ~FrameCodecTest() override { ChannelStringCipher::Reset(); }
    int Errors(const std::string& contains = {}) const { return log.Count(LogType::Error, contains); }
};

TEST_F(FrameCodecTest, PlainFramesCarryTheTextAfterTheKindByte) {
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(Bytes{0x00}), "");
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(Bytes{0x00, 0x7B, 0x7D}), "{}");
    const std::string json = R"({"type":"S2C_hello","data":{"name":"合成"}})";
    const Bytes frame = JsonEncryptUtil::BuildPlainFrame(json);
    EXPECT_EQ(frame.size(), json.size() + 1);
    EXPECT_EQ(frame[0], 0);
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(frame), json);
    // Ill-formed UTF-8 from the wire becomes replacement characters.
    EXPECT_EQ(JsonEncryptUtil::DecodePlainFrame(Bytes{0x00, '"', 0xFF, '"'}), "\"\xef\xbf\xbd\"");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FrameCodecTest, Lz4FramesRoundTripUpToTheBufferSize) {
    for (const size_t size : {size_t{12}, size_t{100}, size_t{64 * 1024}, size_t{Lz4Util::kBufferSize}}) {
        const std::string json = JsonOfSize(size, static_cast<char>('a' + size % 26));
        const std::optional<Bytes> frame = JsonEncryptUtil::BuildLz4Frame(json);
        ASSERT_TRUE(frame) << size;
        EXPECT_EQ((*frame)[0], 1);
        uint32_t length = 0;
        for (int k = 0; k < 4; ++k) length |= uint32_t{(*frame)[static_cast<size_t>(1 + k)]} << (8 * k);
        EXPECT_EQ(length, size) << "little-endian decompressed length";
        // The block is bare LZ4: the library decodes it without any framing.
        std::vector<char> plain(size);
        EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(frame->data() + 5), plain.data(),
                                      static_cast<int>(frame->size() - 5), static_cast<int>(size)),
                  static_cast<int>(size));
        EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(*frame), json) << size;
    }
    // A one-byte text is the smallest frame.
    EXPECT_EQ(JsonEncryptUtil::DecodeLz4Frame(JsonEncryptUtil::BuildLz4Frame("7").value()), "7");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FrameCodecTest, MalformedLz4FramesGiveNothingAndTheErrorLine) {
    const std::string json = JsonOfSize(1000);
    const Bytes good = JsonEncryptUtil::BuildLz4Frame(json).value();
    const Bytes small = JsonEncryptUtil::BuildLz4Frame(JsonOfSize(40, 'z')).value();
    Bytes truncated(good.begin(), good.end() - 3);
    Bytes extended = good;
    extended.insert(extended.end(), {0x11, 0x22, 0x33});
    Bytes corrupt = good;
    corrupt[5] = 0xFF;  // the first token now claims a literal run far past the block

    struct Case {
        const char* what;
        Bytes frame;
    };
    const Case cases[] = {
        {"length 1,048,577", WithLength(good, Lz4Util::kBufferSize + 1)},
        {"length 0", WithLength(good, 0)},
        {"negative length", WithLength(good, 0xFFFFFFFFu)},
        {"length one more than the block holds", WithLength(good, 1001)},
        {"length one less than the block holds", WithLength(good, 999)},
        // After a 1000-byte decode the shared buffer still holds those bytes: a
        // 40-byte block claiming 1000 must not hand them out.
        {"small block claiming the earlier length", WithLength(small, 1000)},
        {"truncated block", truncated},
        {"bytes after the block", extended},
        {"corrupt token", corrupt},
        {"header only", Bytes(good.begin(), good.begin() + 5)},
        {"four bytes", Bytes{0x01, 0xE8, 0x03, 0x00}},
        {"kind byte only", Bytes{0x01}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(JsonEncryptUtil::DecodeBinaryFrame(good), json);  // fills the shared buffer
        log.Clear();
        EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(c.frame), std::nullopt) << c.what;
        EXPECT_EQ(Errors(kLz4Fail), 1) << c.what;
    }
}

TEST_F(FrameCodecTest, EncipheredFrameLayout) {
    C2S_heartbeat msg;
    msg.type = "C2S_heartbeat";  // 13 characters
    msg.data.time = 1700000000;
    msg.data.note = "合成";
    const std::string json = JsonEncryptUtil::EncodeText(msg);
    EXPECT_EQ(json, R"({"type":"C2S_heartbeat","data":{"time":1700000000,"note":"合成"}})");

    const std::optional<Bytes> frame = JsonEncryptUtil::EncodeBinary(msg);
    ASSERT_TRUE(frame);
    ASSERT_EQ((*frame)[0], 33) << "13 + 20";
    const Bytes cipher = AesUtil::Encrypt(json).value();
    ASSERT_EQ(frame->size(), 1 + 33 + cipher.size());
    for (size_t i = 1; i <= 33; ++i) {
        EXPECT_NE(JsonEncryptUtil::kFillerAlphabet.find(static_cast<char>((*frame)[i])),
                  std::string_view::npos)
            << i;
    }
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), frame->begin() + 34));
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(*frame), json);

    // A second frame differs only in its filler.
    const Bytes again = JsonEncryptUtil::EncodeBinary(msg).value();
    ASSERT_EQ(again.size(), frame->size());
    EXPECT_TRUE(std::equal(again.begin() + 34, again.end(), frame->begin() + 34));
    EXPECT_FALSE(std::equal(again.begin() + 1, again.begin() + 34, frame->begin() + 1));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(FrameCodecTest, EncipheredFrameKindMustNotReadAsAnotherKind) {
    // Package id of 20 characters: the type-name length picks the kind byte.
    struct Case {
        size_t typeLength;
        int kind;  // -1: refused
    };
    const Case cases[] = {{0, 20}, {235, 255}, {236, -1}, {237, -1}, {238, 2}, {491, 255}};
    for (const Case& c : cases) {
        log.Clear();
        const std::optional<Bytes> frame = JsonEncryptUtil::BuildEncryptedFrame("{}", c.typeLength);
        if (c.kind < 0) {
            EXPECT_FALSE(frame) << c.typeLength;
            EXPECT_EQ(Errors("[JsonEncryptUtil]BuildEncryptedFrame Fail!"), 1);
        } else {
            ASSERT_TRUE(frame) << c.typeLength;
            EXPECT_EQ((*frame)[0], c.kind);
            EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(*frame), "{}");
        }
    }
    // An empty text enciphers to no bytes: the frame ends after its filler.
    const Bytes empty = JsonEncryptUtil::BuildEncryptedFrame("", 5).value();
    EXPECT_EQ(empty.size(), 26u);
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(empty), "");
}

TEST_F(FrameCodecTest, MalformedEncipheredFramesGiveNothing) {
    const Bytes good =
        JsonEncryptUtil::BuildEncryptedFrame(R"({"a":1})", 3).value();  // 23 filler bytes, 16 cipher
    struct Case {
        const char* what;
        Bytes frame;
        const char* line;
    };
    const Case cases[] = {
        {"filler past the end", Bytes{0x05, 'a', 'b'},
         "5 filler bytes run past the end of a frame of 3 bytes"},
        {"filler count 255 in a short frame",
         [&] {
             Bytes f = good;
             f[0] = 255;
             return f;
         }(),
         "255 filler bytes run past"},
        {"ciphertext cut inside a block", Bytes(good.begin(), good.end() - 1), "not a multiple of 16"},
        {"filler count one too small",
         [&] {
             Bytes f = good;
             f[0] = 22;
             return f;
         }(),
         "not a multiple of 16"},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(c.frame), std::nullopt) << c.what;
        EXPECT_EQ(Errors(c.line), 1) << c.what;
        EXPECT_EQ(Errors("[JsonEncryptUtil]DecodeEncryptedFrame Fail!"), 1) << c.what;
    }
    log.Clear();
    EXPECT_EQ(JsonEncryptUtil::DecodeBinaryFrame(Bytes{}), std::nullopt);
    EXPECT_EQ(Errors("[JsonEncryptUtil]DecodeBinaryFrame Fail! the frame is empty"), 1);
}

TEST_F(FrameCodecTest, RandomBytesNeverDecodeToAServerMessage) {
    // A frame of noise is refused by its own lengths, or (an enciphered kind
    // with whole blocks, which carries no checksum) deciphers to noise that is
    // no JSON object.
    engine::Random random(20240601);
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        Bytes frame(static_cast<size_t>(random.Range(1, 200)));
        for (uint8_t& b : frame) b = static_cast<uint8_t>(random.NextUInt());
        if (i % 3 == 0) frame[0] = 1;
        log.Clear();
        const std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(frame);
        if (!text) {
            ++refused;
            EXPECT_GE(Errors("[JsonEncryptUtil]"), 1);
            continue;
        }
        EXPECT_TRUE(CodecText::IsValidUtf8(*text));
        if (frame[0] != 0) {
            EXPECT_FALSE(JsonUtil::ParseJObject(*text)) << i;
        }
    }
    EXPECT_GT(refused, 120);
}

TEST_F(FrameCodecTest, EncipheredTextsAndFiles) {
    const std::string json = qxtest::SampleProfileJson();
    const std::string text = JsonEncryptUtil::EncryptText("name", json, "extra").value();
    EXPECT_EQ(Base64Util::Decode(text), AesUtil::Encrypt(json));
    EXPECT_EQ(JsonEncryptUtil::DecryptText("other", text, ""), json);

    const auto path = temp.path() / "CacheLoginMsg.bytes";
    ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(path, qxtest::SampleProfile()));
    std::ifstream in(path, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, text) << "the whole file is the Base64 ciphertext of the compact JSON";
    const auto back = JsonEncryptUtil::ReadObjectFromFile<qxtest::PlayerProfile>(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(JsonUtil::ToJson(*back), json);
    EXPECT_EQ(JsonUtil::ToJson(*JsonEncryptUtil::ReadObjectFromText<qxtest::PlayerProfile>("cfg", text)),
              json);
    EXPECT_EQ(Errors(), 0);

    EXPECT_FALSE(JsonEncryptUtil::DecryptText("n", "not base64!", ""));
    EXPECT_FALSE(JsonEncryptUtil::DecryptText("n", "QUJD", "")) << "3 bytes are no whole block";
    EXPECT_EQ(Errors("[Base64Util]Decode Fail"), 1);
    EXPECT_EQ(Errors("[AesUtil]Decrypt Fail"), 1);
}

TEST_F(FrameCodecTest, UnreadableRecordsReadAsAbsent) {
    const auto path = temp.path() / "record.bytes";
    const std::string notAProfile = JsonEncryptUtil::EncryptText("", R"({"level":"high"})", "").value();
    struct Case {
        const char* what;
        std::string content;
        std::string line;
    };
    const Case cases[] = {
        {"deciphers to the empty text", "",
         "[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: " + path.string()},
        {"not Base64", "%%%", "[JsonEncryptUtil]ReadFormLocalFile decryptedString Fail: " + path.string()},
        {"JSON of another shape", notAProfile,
         "[JsonEncryptUtil]ReadFormLocalFile parse Fail: " + path.string()},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        log.Clear();
        EXPECT_FALSE(JsonEncryptUtil::ReadObjectFromFile<qxtest::PlayerProfile>(path)) << c.what;
        EXPECT_EQ(Errors(c.line), 1) << c.what;
    }
    log.Clear();
    EXPECT_FALSE(JsonEncryptUtil::ReadObjectFromFile<qxtest::PlayerProfile>(temp.path() / "missing"));
    EXPECT_EQ(Errors("[JsonEncryptUtil]ReadFormLocalFile read Fail: "), 1);
    EXPECT_FALSE(JsonEncryptUtil::ReadObjectFromText<qxtest::PlayerProfile>("WssGameConfig", ""));
    EXPECT_EQ(Errors("[JsonEncryptUtil]ReadFormText decryptedString Fail: WssGameConfig"), 1);
}

TEST_F(FrameCodecTest, TheChannelCipherReplacesTheDefault) {
    std::vector<std::string> calls;
    ChannelStringCipher::EncryptString = [&](std::string_view name, std::string_view text,
                                             std::string_view extra) {
        calls.push_back("enc " + std::string(name) + " " + std::string(extra));
        return std::optional<std::string>("<" + std::string(text) + ">");
    };
    ChannelStringCipher::DecryptString = [&](std::string_view name, std::string_view text,
                                             std::string_view extra) {
        calls.push_back("dec " + std::string(name) + " " + std::string(extra));
        return std::optional<std::string>(std::string(text.substr(1, text.size() - 2)));
    };
    const auto path = temp.path() / "prefs.bytes";
    ASSERT_TRUE(JsonEncryptUtil::WriteObjectToFile(path, qxtest::Reward{"gem", 2}, "uid-7"));
    const auto back = JsonEncryptUtil::ReadObjectFromFile<qxtest::Reward>(path, "uid-7");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"enc " + path.string() + " uid-7",
                                               "dec " + path.string() + " uid-7"}));

    // A cipher that fails leaves the stored file as it was.
    ChannelStringCipher::EncryptString = [](std::string_view, std::string_view, std::string_view) {
        return std::optional<std::string>();
    };
    EXPECT_FALSE(JsonEncryptUtil::WriteObjectToFile(path, qxtest::Reward{"coin", 9}));
    EXPECT_EQ(Errors("[JsonEncryptUtil]WriteTextToFile encryptedString Fail: " + path.string()), 1);
    EXPECT_EQ(JsonEncryptUtil::ReadObjectFromFile<qxtest::Reward>(path)->item, "gem");
}

TEST_F(FrameCodecTest, Lz4UtilBlocksAndSizedBlocks) {
    const std::string text = JsonOfSize(5000, 'q');
    const auto src = CodecText::AsBytes(text);
    std::span<const uint8_t> block;
    const int n = Lz4Util::Encode(src, static_cast<int>(src.size()), block);
    ASSERT_GT(n, 0);
    EXPECT_EQ(block.data(), Lz4Util::SharedBuffer());
    Bytes framed = {9, 9, 9};
    framed.insert(framed.end(), block.begin(), block.end());
    // Handing the shared buffer straight back decodes correctly.
    std::span<const uint8_t> out;
    EXPECT_EQ(Lz4Util::Decode(block, 0, 0, static_cast<int>(text.size()), out),
              static_cast<int>(text.size()));
    EXPECT_EQ(CodecText::AsText(out), text);
    EXPECT_EQ(out.data(), Lz4Util::SharedBuffer());

    EXPECT_EQ(Lz4Util::Decode(framed, 1, 2, static_cast<int>(text.size()), out),
              static_cast<int>(text.size()));
    EXPECT_LT(Lz4Util::Decode(framed, 1, 2, Lz4Util::kBufferSize + 1, out), 0);
    EXPECT_LE(Lz4Util::Decode(framed, 1, 2, 0, out), 0);
    EXPECT_LT(Lz4Util::Decode(framed, 3, 1, 100, out), 0) << "the block offset lies outside";
    EXPECT_LT(Lz4Util::Decode(framed, 1, static_cast<int>(framed.size()), 100, out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Lz4Util::Encode(src, static_cast<int>(src.size()) + 1, out), 0);

    for (const std::string& s :
         {std::string(), std::string("x"), JsonOfSize(3 * Lz4Util::kBufferSize, 'w')}) {
        std::span<const uint8_t> sized;
        const int m = Lz4Util::EncodeWithSize(CodecText::AsBytes(s), sized);
        ASSERT_GT(m, 4);
        const uint32_t footer = uint32_t{sized[sized.size() - 4]} | (uint32_t{sized[sized.size() - 3]} << 8) |
                                (uint32_t{sized[sized.size() - 2]} << 16) |
                                (uint32_t{sized[sized.size() - 1]} << 24);
        EXPECT_EQ(footer, s.size());
        std::span<const uint8_t> plain;
        EXPECT_EQ(Lz4Util::DecodeWithSize(sized, plain), static_cast<int>(s.size()))
            << "the output fed straight back";
        EXPECT_EQ(CodecText::AsText(plain), s);
    }
    std::span<const uint8_t> sized;
    Lz4Util::EncodeWithSize(src, sized);
    Bytes lying(sized.begin(), sized.end());
    lying[lying.size() - 4] ^= 1;
    EXPECT_LT(Lz4Util::DecodeWithSize(lying, out), 0);
    lying.back() = 0x7F;
    EXPECT_LT(Lz4Util::DecodeWithSize(lying, out), 0) << "a footer past the size limit";
    EXPECT_LT(Lz4Util::DecodeWithSize(Bytes{1, 2, 3}, out), 0);
}

TEST_F(FrameCodecTest, ZlibStreamsInBase64) {
    const std::string text = std::string(qxtest::SampleProfileJson()) + " 合成 " + std::string(3000, 'x');
    for (int level = 1; level <= 9; ++level) {
        const std::optional<std::string> b64 = CompressUtil::CompressToBase64(text, level);
        ASSERT_TRUE(b64) << level;
        EXPECT_EQ(CompressUtil::DecompressBase64(*b64), text) << level;
        // An RFC 1950 stream: zlib itself inflates it.
        const Bytes z = Base64Util::Decode(*b64).value();
        EXPECT_EQ(z[0], 0x78);
        std::vector<uint8_t> plain(text.size());
        uLongf size = static_cast<uLongf>(plain.size());
        EXPECT_EQ(uncompress(plain.data(), &size, z.data(), static_cast<uLong>(z.size())), Z_OK);
        EXPECT_EQ(size, text.size());
    }
    EXPECT_EQ(CompressUtil::DecompressBase64(CompressUtil::CompressToBase64("", 6).value()), "");
    EXPECT_EQ(CompressUtil::Decompress({}), std::nullopt) << "no input";
    EXPECT_EQ(Errors(), 0);

    const Bytes z = CompressUtil::Compress(CodecText::AsBytes(text), 6).value();
    Bytes trailing = z;
    trailing.push_back(0);
    Bytes damaged = z;
    damaged[z.size() / 2] ^= 0x5A;
    const Bytes bomb = CompressUtil::Compress(Bytes(CompressUtil::kMaxInflatedSize + 1, 0), 9).value();
    struct Case {
        const char* what;
        Bytes stream;
    };
    const Case cases[] = {
        {"truncated", Bytes(z.begin(), z.end() - 5)},
        {"damaged", damaged},
        {"bytes after the stream", trailing},
        {"not zlib", Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"inflates past the limit", bomb},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(CompressUtil::Decompress(c.stream), std::nullopt) << c.what;
        EXPECT_EQ(Errors("[CompressUtil]Decompress Fail"), 1) << c.what;
    }
    log.Clear();
    EXPECT_FALSE(CompressUtil::CompressToBase64(text, 10));
    EXPECT_FALSE(CompressUtil::DecompressBase64("*"));
    EXPECT_EQ(Errors(), 2);
}

TEST_F(FrameCodecTest, CopyStreamCopiesEverything) {
    std::string data(25'001, '\0');
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    std::istringstream source(data);
    std::ostringstream target;
    EXPECT_TRUE(CompressUtil::CopyStream(source, target));
    EXPECT_EQ(target.str(), data);
}

}  // namespace
