/*
 * Checks and repairs UTF-8 on top of one classifier, SequenceLength, which judges the sequence at
 * an index and tells the caller how far to advance. IsValidUtf8 stops at the first ill-formed
 * sequence, and DecodeUtf8 uses it to copy well-formed input unchanged before falling back to a
 * rebuild.
 */
#include "framework/util/bytes/CodecText.h"

#include <cstring>

namespace ZendricCore {

namespace {

// Length of the well-formed sequence at `i`, or 0 when it is ill-formed; `bad`
// then receives the length of its maximal ill-formed subpart (at least 1).
size_t SequenceLength(const uint8_t* p, size_t n, size_t i, size_t& bad) {
    const uint8_t b0 = p[i];
    if (b0 < 0x80) return 1;
    size_t need = 0;
    uint8_t lo = 0x80, hi = 0xBF;  // range of the second byte
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte sequences start at C2.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        // A second byte below A0 would encode a value that fits in two bytes; the F0 case below
        // likewise excludes values that fit in three.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    } else {
        bad = 1;
        return 0;
    }
    size_t k = 1;
    for (; k <= need; ++k) {
        if (i + k >= n) break;
        const uint8_t b = p[i + k];
        const uint8_t min = k == 1 ? lo : 0x80;
        const uint8_t max = k == 1 ? hi : 0xBF;
        if (b < min || b > max) break;
    }
    if (k > need) return need + 1;
    // `k` counts the lead byte and the continuation bytes accepted so far. For E2 82 41 it is 2,
    // so the caller skips E2 82 and looks at 41 afresh as an ordinary character.
    bad = k;
    return 0;
}

}  // namespace

bool CodecText::IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        // Runs of ASCII, 32 bytes at a time: the common case for JSON.
        while (i + 32 <= n) {
            uint64_t w[4];
            // memcpy allows the load at any address, aligned or not.
            std::memcpy(w, p + i, sizeof w);
            // A set top bit in any byte means non-ASCII. The byte loop below then walks up to the
            // exact place.
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull) break;
            i += 32;
        }
        while (i < n && p[i] < 0x80) ++i;
        if (i >= n) break;
        size_t bad = 0;
        const size_t len = SequenceLength(p, n, i, bad);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string CodecText::DecodeUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return std::string(bytes);
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    std::string out;
    // Only a first estimate: one bad byte becomes three, so the string may still grow beyond it.
    out.reserve(n + n / 2);
    size_t i = 0;
    while (i < n) {
        size_t bad = 0;
        const size_t len = SequenceLength(p, n, i, bad);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            i += bad;
        } else {
            out.append(bytes.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string CodecText::DecodeUtf8(std::span<const uint8_t> bytes) {
    return DecodeUtf8(AsText(bytes));
}

size_t CodecText::CharCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the form 10xxxxxx and are skipped, so C3 A9 counts as one
        // character.
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace ZendricCore
