#pragma once
// A UTF-8 well-formedness check written for the baselines, apart from the
// project's decoder: what a careful caller of a bare library adds when the
// bytes it hands on must be valid text. Runs of ASCII are skipped a 16-byte
// pair of words at a time (JSON is nearly all ASCII); other bytes follow the
// table of well-formed sequences of the Unicode standard (no overlong forms,
// no surrogates, nothing past U+10FFFF).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace bench {

inline bool IsUtf8(const char* text, size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* const end = p + size;
    while (p < end) {
        while (end - p >= 16) {
            uint64_t a = 0;
            uint64_t b = 0;
            std::memcpy(&a, p, 8);
            std::memcpy(&b, p + 8, 8);
            if ((a | b) & 0x8080808080808080ull) break;
            p += 16;
        }
        if (p == end) break;
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int trail = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trail = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trail = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trail = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (end - p <= trail) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int k = 2; k <= trail; ++k) {
            if ((p[k] & 0xC0) != 0x80) return false;
        }
        p += trail + 1;
    }
    return true;
}

}  // namespace bench
