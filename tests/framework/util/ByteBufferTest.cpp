/*
 * Pins down the exact byte layout of ByteBuffer and the behaviour of its neighbours: array and
 * text conversion, byte order, the JSON record of a sign-in and profiling markers. The buffer
 * tests first compare raw bytes with values written out by hand, then read values back, then push
 * strings, reads and writes past their limits. Comparing raw bytes matters because a writer and
 * reader that changed together would still agree with each other. The byte order test needs a host
 * fixture, since it switches a device flag. The profiling test changes static state and puts it
 * back at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/util/bytes/ByteBuffer.h"
#include "framework/util/bytes/ByteUtil.h"
#include "framework/util/json/FirebaseUserInfo.h"
#include "framework/util/json/JsonUtil.h"
#include "framework/util/engineutil/ProfilingSampleUtil.h"
#include "support/TestHost.h"

using namespace ZendricCore;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteBuffer, WritesLittleEndianEncodings) {
    struct Case {
        const char* name;
        std::function<void(ByteBuffer&)> write;
        Bytes want;
    };
    // Negative integers are two's complement, so -2 as an Int32 is 0xFFFFFFFE and starts with FE.
    // The double -2.0 is 0xC000000000000000, which leaves only the last byte non-zero. A string is
    // preceded by a two-byte count of its UTF-8 bytes, not its characters: h and é are two
    // characters but give a count of 3.
    const Case cases[] = {
        {"Int32 1", [](ByteBuffer& b) { b.WriteInt32(1); }, {0x01, 0x00, 0x00, 0x00}},
        {"Int32 -2", [](ByteBuffer& b) { b.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Int16 -2", [](ByteBuffer& b) { b.WriteInt16(-2); }, {0xFE, 0xFF}},
        {"UInt16", [](ByteBuffer& b) { b.WriteUInt16(0x1234); }, {0x34, 0x12}},
        {"UInt32", [](ByteBuffer& b) { b.WriteUInt32(0x01020304u); }, {0x04, 0x03, 0x02, 0x01}},
        {"Int64", [](ByteBuffer& b) { b.WriteInt64(-1); }, Bytes(8, 0xFF)},
        {"UInt64",
         [](ByteBuffer& b) { b.WriteUInt64(0x0102030405060708ull); },
         {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        {"Float 1", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"Double -2", [](ByteBuffer& b) { b.WriteDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"Bool",
         [](ByteBuffer& b) {
             b.WriteBool(true);
             b.WriteBool(false);
         },
         {0x01, 0x00}},
        {"String empty", [](ByteBuffer& b) { b.WriteString(""); }, {0x00, 0x00}},
        {"String", [](ByteBuffer& b) { b.WriteString("h\xC3\xA9"); }, {0x03, 0x00, 'h', 0xC3, 0xA9}},
        {"Bytes",
         [](ByteBuffer& b) {
             // The two arrays are written back to back with no length in front, so a reader has to
             // know the size by other means.
             b.WriteBytes(Bytes{1, 2}, Bytes{3});
         },
         {1, 2, 3}},
    };
    for (const auto& c : cases) {
        ByteBuffer b;
        c.write(b);
        EXPECT_EQ(b.ToArray(), c.want) << c.name;
        EXPECT_EQ(b.Position(), c.want.size()) << c.name;
    }
}

TEST(ByteBuffer, ReadsBackWhatWasWritten) {
    ByteBuffer w;
    // The extremes of each integer type catch a wrong sign or a lost high byte. The encoding
    // carries no type marks, so the reads below must follow this order exactly.
    w.WriteInt16(INT16_MIN);
    w.WriteUInt16(UINT16_MAX);
    w.WriteInt32(INT32_MIN);
    w.WriteUInt32(UINT32_MAX);
    w.WriteInt64(INT64_MIN);
    w.WriteUInt64(0xFEDCBA9876543210ull);
    w.WriteFloat(-1.5f);
    // The smallest subnormal double has just its lowest bit set, so a detour through float or a
    // flush to zero would turn it into 0.
    w.WriteDouble(std::numeric_limits<double>::denorm_min());
    w.WriteBool(true);
    w.WriteString("金币 coins");

    // A buffer built from an array starts at position 0 and keeps that array's length, which is
    // why it reports that it cannot grow.
    ByteBuffer r(w.ToArray());
    EXPECT_FALSE(r.CanGrow());
    EXPECT_EQ(r.ReadInt16(), INT16_MIN);
    EXPECT_EQ(r.ReadUInt16(), UINT16_MAX);
    EXPECT_EQ(r.ReadInt32(), INT32_MIN);
    EXPECT_EQ(r.ReadUInt32(), UINT32_MAX);
    EXPECT_EQ(r.ReadInt64(), INT64_MIN);
    EXPECT_EQ(r.ReadUInt64(), 0xFEDCBA9876543210ull);
    EXPECT_EQ(r.ReadFloat(), -1.5f);
    EXPECT_EQ(r.ReadDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadString(), "金币 coins");
    EXPECT_EQ(r.Position(), r.Length());
}

TEST(ByteBuffer, StringsAreLimitedTo65535Bytes) {
    ByteBuffer b;
    b.WriteString(std::string(65535, 'a'));
    // 65535 bytes of text plus the two-byte count.
    EXPECT_EQ(b.Length(), 65537u);
    EXPECT_EQ(b.Data()[0], 0xFF);
    EXPECT_EQ(b.Data()[1], 0xFF);
    // Written as try and catch instead of EXPECT_THROW so that the message can be checked;
    // ADD_FAILURE covers a call that returns normally.
    try {
        b.WriteString(std::string(65536, 'a'));
        ADD_FAILURE() << "no error";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "String out of range");
    }
    EXPECT_EQ(b.Length(), 65537u);  // nothing written
}

TEST(ByteBuffer, ReadsPastTheEndFillWithZeros) {
    ByteBuffer b(Bytes{0x01, 0x02});
    // The two bytes present are the low ones and the missing high ones count as zero, giving
    // 0x00000201. The position stops at the length, 2, and does not move on by four.
    EXPECT_EQ(b.ReadInt32(), 0x0201);
    EXPECT_EQ(b.Position(), 2u);
    EXPECT_EQ(b.ReadInt64(), 0);

    ByteBuffer s(Bytes{0x04, 0x00, 'a', 'b'});
    // The count promises four bytes but two are left, so the text is filled up with NULs. The
    // explicit length 4 keeps them in the expected string, which would otherwise end at the first
    // NUL.
    EXPECT_EQ(s.ReadString(), std::string("ab\0\0", 4));

    ByteBuffer flags(Bytes{1, 2, 0});
    EXPECT_TRUE(flags.ReadBool());
    EXPECT_FALSE(flags.ReadBool());  // only 1 is true
    EXPECT_FALSE(flags.ReadBool());
    EXPECT_FALSE(flags.ReadBool());  // past the end

    ByteBuffer bad(Bytes{0x02, 0x00, 0xC3, 'x'});
    // C3 opens a two-byte sequence and x cannot continue it, so C3 alone becomes U+FFFD and x
    // survives.
    EXPECT_EQ(bad.ReadString(), "\xEF\xBF\xBDx");
}

TEST(ByteBuffer, FixedBuffersRejectWritesPastTheirEnd) {
    ByteBuffer b(Bytes(6, 0));
    b.WriteInt32(7);
    // Four of the six bytes are used, leaving two. The Int32 needs four, the string 2 + 3 = 5, and
    // the two arrays three together although the first would fit by itself. The size must be
    // checked as a whole before anything is written, or the contents and position below would
    // change.
    EXPECT_THROW(b.WriteInt32(8), std::out_of_range);
    EXPECT_THROW(b.WriteString("abc"), std::out_of_range);
    EXPECT_THROW(b.WriteBytes(Bytes{1}, Bytes{2, 3}), std::out_of_range);
    EXPECT_EQ(b.ToArray(), (Bytes{7, 0, 0, 0, 0, 0}));
    EXPECT_EQ(b.Position(), 4u);
    b.WriteInt16(-1);
    EXPECT_EQ(b.ToArray(), (Bytes{7, 0, 0, 0, 0xFF, 0xFF}));

    ByteBuffer grow;
    // A growing buffer accepts a position beyond its end, and the gap of three bytes reads as
    // zeros after the next write.
    grow.SetPosition(3);
    grow.WriteBool(true);
    EXPECT_EQ(grow.ToArray(), (Bytes{0, 0, 0, 1}));
    // Going back overwrites in place: the length stays 4 and the bytes after the new value are
    // kept.
    grow.SetPosition(0);
    grow.WriteUInt16(0xABCD);
    EXPECT_EQ(grow.ToArray(), (Bytes{0xCD, 0xAB, 0, 1}));
}

TEST(ByteUtil, JoinsArraysAndConvertsTexts) {
    const Bytes a = {1, 2};
    const Bytes b = {3, 4, 5};
    EXPECT_EQ(ByteUtil::Concat(a, b), (Bytes{1, 2, 3, 4, 5}));
    // The third argument limits how many bytes come from the second array; 10 is more than its
    // three and is cut down to them.
    EXPECT_EQ(ByteUtil::Concat(a, b, 2), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(ByteUtil::Concat(a, b, 0), a);
    EXPECT_EQ(ByteUtil::Concat(a, b, 10), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(ByteUtil::GetBytes("é"), (Bytes{0xC3, 0xA9}));
    EXPECT_EQ(ByteUtil::GetString(Bytes{0xC3, 0xA9, 0xFF}), "é\xEF\xBF\xBD");

    // The byte order mark belongs to the preamble alone. GetBytes yields the same bytes for both
    // encodings, so a writer that wants the mark has to add it.
    EXPECT_EQ(EncodingConst::Utf8.GetPreamble(), (Bytes{0xEF, 0xBB, 0xBF}));
    EXPECT_TRUE(EncodingConst::Utf8NoBom.GetPreamble().empty());
    EXPECT_EQ(EncodingConst::Utf8.GetBytes("金"), EncodingConst::Utf8NoBom.GetBytes("金"));
}

class ByteOrderTest : public qxtest::HostTest {};

TEST_F(ByteOrderTest, NetworkOrderFollowsTheByteOrderFlag) {
    EXPECT_EQ(ByteOrderUtil::HostToNetwork(int16_t{0x0102}), int16_t{0x0201});
    EXPECT_EQ(ByteOrderUtil::HostToNetwork(int32_t{0x01020304}), int32_t{0x04030201});
    EXPECT_EQ(ByteOrderUtil::HostToNetwork(int64_t{0x0102030405060708}), int64_t{0x0807060504030201});
    // -2 is 0xFFFFFFFE, which reversed is 0xFEFFFFFF; a sign bit smeared by a right shift would
    // show here.
    EXPECT_EQ(ByteOrderUtil::HostToNetwork(int32_t{-2}), static_cast<int32_t>(0xFEFFFFFFu));

    EXPECT_EQ(ByteOrderUtil::ToNetworkOrder(0x01020304u), 0x04030201u);
    Bytes bytes = {1, 2, 3};
    ByteOrderUtil::ReverseIfLittleEndian(bytes);
    EXPECT_EQ(bytes, (Bytes{3, 2, 1}));

    // From here the flag says big-endian, so both helpers must leave their input alone. The bytes
    // stay 3, 2, 1 from the first reversal.
    host->device().isLittleEndian = false;
    EXPECT_EQ(ByteOrderUtil::ToNetworkOrder(0x01020304u), 0x01020304u);
    ByteOrderUtil::ReverseIfLittleEndian(bytes);
    EXPECT_EQ(bytes, (Bytes{3, 2, 1}));
}

TEST(FirebaseUserInfo, IsTheJsonRecordOfASignIn) {
    FirebaseUserInfo info;
    info.isSuccess = true;
    info.type = "facebook";
    info.id = "u1";
    info.sex = "2";
    info.firebase_token = "tok";
    const std::string json = JsonUtil::ToJson(info);
    // Compared as text, so field names and order are fixed, and unset fields must appear as empty
    // strings instead of being left out.
    EXPECT_EQ(json,
              R"({"isSuccess":true,"type":"facebook","id":"u1","nick":"","icon":"","sex":"2","mobile":"",)"
              R"("email":"","firebase_token":"tok"})");
    const auto back = JsonUtil::FromJson<FirebaseUserInfo>(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->isSuccess);
    EXPECT_EQ(back->firebase_token, "tok");
}

TEST(ProfilingSampleUtil, MarkersEndEvenWhenTheWorkThrows) {
    std::vector<std::string> marks;
    // The sink refers to the local marks, so it has to be cleared before this test returns.
    ProfilingSampleUtil::SetMarkerSink(
        {[&](std::string_view n) { marks.push_back("begin " + std::string(n)); },
         [&](std::string_view n) { marks.push_back("end " + std::string(n)); }});
    EXPECT_EQ(ProfilingSampleUtil::RunSampled("Load", [] { return 42; }), 42);
    // The exception must reach the caller and the end marker must still be sent, otherwise begin
    // and end would no longer pair up.
    EXPECT_THROW(ProfilingSampleUtil::RunSampled("Fail", []() -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin Load", "end Load", "begin Fail", "end Fail"}));

    auto sampler = ProfilingSampleUtil::CreateSampler("Tick");
    ASSERT_NE(sampler, nullptr);
    sampler->Begin();
    sampler->End();
    EXPECT_EQ(marks.back(), "end Tick");
    // With the flag off, callers get a null sampler and must check for it. The flag is static, so
    // it is set back for later tests.
    ProfilingSampleUtil::IsSamplerEnabled = false;
    EXPECT_EQ(ProfilingSampleUtil::CreateSampler("Tick"), nullptr);
    ProfilingSampleUtil::IsSamplerEnabled = true;
    ProfilingSampleUtil::ClearMarkerSink();
    ProfilingSampleUtil::RunSampled("Quiet", [] {});
    // Two runs and one sampler gave three pairs, six marks; the quiet run adds none.
    EXPECT_EQ(marks.size(), 6u);
}

}  // namespace
