// The text cipher keeps its cipher contexts between calls: what a call gives
// must not depend on the calls made before it, on its own thread or another.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/util/crypto/AesUtil.h"
#include "support/FrameworkTest.h"

using namespace ZendricCore;
using engine::LogType;

namespace {

using Bytes = std::vector<uint8_t>;

struct Case {
    std::string key;
    std::string iv;
    std::string text;
};

// Keys of every length, the same key under several IVs and the same IV under
// several keys, texts of partial and whole blocks.
std::vector<Case> Cases() {
    const std::string k16 = "0123456789abcdef";
    const std::string k16b = "fedcba9876543210";
    const std::string iv = "fedcba9876543210";
    const std::string iv2 = "0000000000000001";
    return {
        {k16, iv, R"({"type":"S2C_reg_login"})"},
        {k16, iv2, R"({"type":"S2C_reg_login"})"},
        {k16b, iv, R"({"type":"S2C_reg_login"})"},
        {std::string(24, 'k'), iv, std::string(100, 'x')},
        {std::string(32, 'k'), iv2, std::string(32, 'y')},
        {k16, iv, "0123456789abcdef"},
        {k16, iv, ""},
    };
}

// Each case enciphered on a thread of its own, which has no earlier calls.
std::vector<Bytes> FreshCiphers(const std::vector<Case>& cases) {
    std::vector<Bytes> out(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        std::thread([&] {
            out[i] = AesUtil::Encrypt(cases[i].text, cases[i].key, cases[i].iv).value();
        }).join();
    }
    return out;
}

class AesContextTest : public qxtest::FrameworkTest {};

TEST_F(AesContextTest, ResultsDoNotDependOnEarlierCalls) {
    const std::vector<Case> cases = Cases();
    const std::vector<Bytes> fresh = FreshCiphers(cases);
    ASSERT_NE(fresh[0], fresh[1]) << "the IV counts";
    ASSERT_NE(fresh[0], fresh[2]) << "the key counts";

    // Twice through, so that every case also follows itself and the others;
    // refused calls in between leave nothing behind.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message() << "round " << round << ", case " << i);
            EXPECT_EQ(AesUtil::Encrypt(c.text, c.key, c.iv), fresh[i]);
            EXPECT_EQ(AesUtil::Decrypt(fresh[i], c.key, c.iv), c.text);
            EXPECT_EQ(AesUtil::Decrypt(fresh[i], c.key, c.iv), c.text) << "deciphering twice in a row";
            EXPECT_FALSE(AesUtil::Encrypt(c.text, c.key, c.iv.substr(1)));
            EXPECT_FALSE(AesUtil::Decrypt(fresh[i], c.key + "x", c.iv));
            EXPECT_FALSE(AesUtil::Decrypt(Bytes(17), c.key, c.iv));
            EXPECT_EQ(AesUtil::Encrypt(c.text, c.key, c.iv), fresh[i]) << "after refused calls";
        }
    }
    // Under the right key and the wrong IV only the first block deciphers wrong.
    const std::string text(48, 'z');
    const Bytes cipher = AesUtil::Encrypt(text, cases[0].key, cases[0].iv).value();
    const std::optional<std::string> other = AesUtil::Decrypt(cipher, cases[0].key, cases[1].iv);
    ASSERT_TRUE(other);
    EXPECT_NE(*other, text);
    EXPECT_EQ(AesUtil::Decrypt(cipher, cases[0].key, cases[0].iv), text);
    EXPECT_EQ(log.Count(LogType::Error, "[AesUtil]"), 2 * 3 * static_cast<int>(cases.size()));
}

TEST_F(AesContextTest, ThreadsCipherAtTheSameTime) {
    const std::vector<Case> cases = Cases();
    const std::vector<Bytes> fresh = FreshCiphers(cases);
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (size_t k = 0; k < cases.size(); ++k) {
                    const size_t i = (k + t) % cases.size();  // each thread in its own order
                    const Case& c = cases[i];
                    if (AesUtil::Encrypt(c.text, c.key, c.iv) != fresh[i]) ++wrong[t];
                    if (AesUtil::Decrypt(fresh[i], c.key, c.iv) != c.text) ++wrong[t];
                }
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (size_t t = 0; t < wrong.size(); ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
