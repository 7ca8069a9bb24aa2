/*
 * Applies a repeating XOR table to a byte array in place; the text variants also leave the
 * caller's array changed.
 */
#include "framework/util/bytes/StringScrambleUtil.h"

#include "framework/util/bytes/CodecText.h"

namespace ZendricCore {

std::vector<uint8_t>& StringScrambleUtil::Encrypt(std::vector<uint8_t>& data) {
    // The table index restarts at 0 with every call, so data must be unscrambled from the same
    // starting byte.
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= kTable[i % kTable.size()];
    return data;
}

std::vector<uint8_t>& StringScrambleUtil::Decrypt(std::vector<uint8_t>& data) {
    return Encrypt(data);
}

std::string StringScrambleUtil::EncryptText(std::vector<uint8_t>& data) {
    return CodecText::DecodeUtf8(Encrypt(data));
}

std::string StringScrambleUtil::DecryptText(std::vector<uint8_t>& data) {
    return CodecText::DecodeUtf8(Decrypt(data));
}

}  // namespace ZendricCore
