// Runs the frame decoder's fuzz target without libFuzzer: valid frames of each
// kind are mutated (bit flips, byte changes, truncation, extension, lying
// length fields and filler counts, splices) and mixed with random inputs, for a
// bounded time or number of inputs.
//
//   frame_decoder_fuzz [--seconds S] [--iterations N] [--seed X]

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/util/codec/JsonEncryptUtil.h"

// The two entry points of the fuzz target. This driver calls them as libFuzzer would: the first
// once, the second for each input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

using namespace ZendricCore;
using Frame = std::vector<uint8_t>;

namespace {

std::string Json(size_t size, uint32_t seed) {
    // A server-message-like object, roughly `size` bytes, partly repetitive.
    engine::Random r(seed);
    std::string out = R"({"type":"S2C_board_sync","err":"","data":{"cells":[)";
    // Stops within 40 bytes of the goal, so the result only approximates it. For size 64 the
    // 51-byte head is already too close, no element is added and the text has 62 bytes.
    while (out.size() + 40 < size) {
        out += R"({"id":)" + std::to_string(r.Range(0, 100000)) + R"(,"kind":")" +
               std::string(static_cast<size_t>(r.Range(1, 12)), static_cast<char>('a' + r.Range(0, 26))) +
               "\"},";
    }
    // This element has no trailing comma, so it closes the list validly after any number of
    // elements from the loop.
    out += R"({"id":0}]}})";
    return out;
}

// Valid frames get mutations past the decoder's first checks. A builder that returns nothing makes
// value() throw, which ends the run before fuzzing starts.
std::vector<Frame> Seeds() {
    std::vector<Frame> seeds;
    seeds.push_back({0x00});
    seeds.push_back({0x00, '{', '}'});
    seeds.push_back(JsonEncryptUtil::BuildPlainFrame(Json(300, 1)));
    for (const size_t size : {size_t{1}, size_t{64}, size_t{2000}, size_t{64 * 1024}}) {
        // Json cannot produce a one-byte text, so size 1 uses the bare number 7, which is valid
        // JSON too.
        seeds.push_back(JsonEncryptUtil::BuildLz4Frame(size == 1 ? "7" : Json(size, uint32_t(size))).value());
    }
    // A text that fills the shared buffer exactly, the largest length the fuzz target accepts.
    seeds.push_back(
        JsonEncryptUtil::BuildLz4Frame(std::string(static_cast<size_t>(Lz4Util::kBufferSize), 'x')).value());
    for (const size_t type : {size_t{13}, size_t{0}, size_t{200}}) {
        seeds.push_back(JsonEncryptUtil::BuildEncryptedFrame(Json(500, uint32_t(type)), type).value());
    }
    seeds.push_back(JsonEncryptUtil::BuildEncryptedFrame("", 5).value());
    return seeds;
}

// Writes the length little-endian into bytes 1 to 4, after the kind byte: 0x00010203 becomes 03 02
// 01 00. A shorter frame is first extended with zeros.
void SetLength(Frame& f, uint32_t v) {
    if (f.size() < 5) f.resize(5);
    for (int k = 0; k < 4; ++k) f[static_cast<size_t>(1 + k)] = static_cast<uint8_t>(v >> (8 * k));
}

uint32_t LengthOf(const Frame& f) {
    if (f.size() < 5) return 0;
    return uint32_t{f[1]} | (uint32_t{f[2]} << 8) | (uint32_t{f[3]} << 16) | (uint32_t{f[4]} << 24);
}

// Returns an index below n. For n = 0 it returns 0 instead of dividing by zero, so callers check
// for an empty frame before indexing.
size_t Pick(engine::Random& r, size_t n) {
    return n == 0 ? 0 : static_cast<size_t>(r.NextUInt() % n);
}

// Applies one change without regard to the frame's kind, so a length may also be written over
// plain text or ciphertext. The frame may come in empty after an earlier truncation.
void Mutate(engine::Random& r, Frame& f, const std::vector<Frame>& seeds) {
    switch (r.Range(0, 10)) {
        case 0:  // bit flips
            for (int i = r.Range(1, 9); i > 0 && !f.empty(); --i)
                f[Pick(r, f.size())] ^= uint8_t(1u << r.Range(0, 8));
            break;
        case 1:  // bytes set to random or boundary values
            for (int i = r.Range(1, 5); i > 0 && !f.empty(); --i) {
                static const uint8_t special[] = {0x00, 0x01, 0x0F, 0x10, 0x7F, 0x80, 0xF0, 0xFF};
                f[Pick(r, f.size())] = r.Range(0, 2) ? special[Pick(r, 8)] : uint8_t(r.NextUInt());
            }
            break;
        case 2:  // truncation
            f.resize(Pick(r, f.size() + 1));
            break;
        case 3:  // extension with random bytes
            for (int i = r.Range(1, 64); i > 0; --i) f.push_back(uint8_t(r.NextUInt()));
            break;
        case 4: {  // a lying length field
            const uint32_t l = LengthOf(f);
            // Unsigned arithmetic wraps: a length of 0 turns l - 1 into 0xFFFFFFFF. The buffer
            // size is the last length allowed and one more is the first that is not.
            const uint32_t lies[] = {0u,
                                     1u,
                                     l - 1,
                                     l + 1,
                                     l * 2,
                                     uint32_t(Lz4Util::kBufferSize),
                                     uint32_t(Lz4Util::kBufferSize) + 1,
                                     0xFFFFFFFFu,
                                     0x80000000u,
                                     r.NextUInt()};
            SetLength(f, lies[Pick(r, 10)]);
            break;
        }
        case 5: {  // a lying kind byte or filler count
            if (f.empty()) f.push_back(0);
            // For an encrypted frame this byte counts the filler, so a new value shifts where the
            // ciphertext starts. The target expects size - 1 - kind to be a multiple of 16
            // whenever text comes back.
            const uint8_t kinds[] = {0, 1, 2, 15, 16, 33, 255, uint8_t(r.NextUInt())};
            f[0] = kinds[Pick(r, 8)];
            break;
        }
        case 6: {  // remove a chunk
            if (f.size() < 2) break;
            const size_t at = Pick(r, f.size());
            // Between 1 and 32 bytes, cut off at the end of the frame: with 10 bytes and at = 8,
            // at most 2 are removed.
            const size_t n = std::min(f.size() - at, size_t(1) + Pick(r, 32));
            f.erase(f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at + n));
            break;
        }
        case 7: {  // duplicate a chunk
            if (f.empty()) break;
            const size_t at = Pick(r, f.size());
            const size_t n = std::min(f.size() - at, size_t(1) + Pick(r, 32));
            // Copied out first, because inserting a vector's own range into itself is not allowed.
            const Frame chunk(f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at + n));
            f.insert(f.begin() + static_cast<long>(Pick(r, f.size() + 1)), chunk.begin(), chunk.end());
            break;
        }
        case 8: {  // splice with another seed
            const Frame& other = seeds[Pick(r, seeds.size())];
            const size_t cut = Pick(r, f.size() + 1);
            f.resize(cut);
            // The + 1 lets the start equal the seed's size, in which case nothing is appended and
            // only the cut remains.
            const size_t from = Pick(r, other.size() + 1);
            f.insert(f.end(), other.begin() + static_cast<long>(from), other.end());
            break;
        }
        default:  // a byte inside the block or ciphertext, where most frames carry data
            // Leaves the first five bytes alone, so an LZ4 frame keeps its kind and length and the
            // damage reaches the decompressor.
            if (f.size() > 5) f[5 + Pick(r, f.size() - 5)] = uint8_t(r.NextUInt());
            break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    // Negative means no limit on the count. The time limit applies in either case, so whichever is
    // reached first ends the run.
    long long iterations = -1;
    uint32_t seed = engine::Random::EntropySeed();
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seconds")) {
            seconds = std::atof(argv[i + 1]);
        } else if (!std::strcmp(argv[i], "--iterations")) {
            iterations = std::atoll(argv[i + 1]);
        } else if (!std::strcmp(argv[i], "--seed")) {
            seed = static_cast<uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--iterations N] [--seed X]\n", argv[0]);
            return 2;
        }
    }
    // Comes before Seeds because it sets the key strings for the encrypted frames.
    LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<Frame> seeds = Seeds();
    std::printf("frame_decoder_fuzz: seed %u, %zu seed frames, %.1f s\n", seed, seeds.size(), seconds);
    // A trap kills the process without flushing, and the seed is needed to repeat the run.
    std::fflush(stdout);

    // The unchanged seeds go first, so a decoder that breaks on valid frames shows at once.
    for (const Frame& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());

    engine::Random r(seed);
    const auto start = std::chrono::steady_clock::now();
    long long done = 0;
    while (iterations < 0 || done < iterations) {
        // Reads the clock only once in 64 inputs, so a run may pass its time by up to that many.
        // With 0 seconds no mutated input runs.
        if ((done & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) {
            break;
        }
        Frame f;
        if (r.Range(0, 10) == 0) {
            f.resize(Pick(r, 300));
            for (uint8_t& b : f) b = uint8_t(r.NextUInt());
        } else {
            // The 1 MiB seed is costly to copy and decode: pick it rarely.
            size_t i = Pick(r, seeds.size());
            if (seeds[i].size() > 100000 && r.Range(0, 8) != 0) i = 0;
            f = seeds[i];
            // Mutations stack on a copy, so the seeds stay valid for later inputs and splices.
            for (int m = r.Range(1, 5); m > 0; --m) Mutate(r, f, seeds);
        }
        LLVMFuzzerTestOneInput(f.data(), f.size());
        ++done;
    }
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Reached only if no input trapped, since a trap ends the process earlier.
    std::printf("frame_decoder_fuzz: %lld inputs in %.1f s, no failure\n", done, spent);
    return 0;
}
