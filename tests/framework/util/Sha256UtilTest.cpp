/*
 * Checks text digests against known SHA-256 values, then uses the text digest as the measure for a
 * file of the same bytes.
 */
#include "framework/util/crypto/Sha256Util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/TestHost.h"

namespace {

using ZendricCore::Sha256Util;

TEST(Sha256UtilTest, DigestsMatchTheStandardVectors) {
    EXPECT_EQ(Sha256Util::OfText(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Util::OfText("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

class Sha256UtilFileTest : public qxtest::HostTest {};

TEST_F(Sha256UtilFileTest, AFileLargerThanOneChunkDigestsLikeItsBytes) {
    const std::string data(200'000, 'q');
    const auto file = temp.path() / "big.bytes";
    // The temporary stream closes at the end of this statement, so the whole file is written
    // before it is digested.
    std::ofstream(file, std::ios::binary) << data;
    EXPECT_EQ(Sha256Util::OfFile(file), Sha256Util::OfText(data));
    // A missing file gives an empty result.
    EXPECT_FALSE(Sha256Util::OfFile(temp.path() / "missing"));
}

}  // namespace
