// The server frame codec and the text cipher against the bare libraries: each
// project benchmark (name ending in _Codec) has a baseline (_Bare) that does
// the same work the way a careful caller of the library would:
//   Lz4DecodeAndParse64K  DecodeBinaryFrame plus JsonValue::Parse of a kind-1
//                         frame of 64 KiB of JSON, against LZ4_decompress_safe
//                         into a reused buffer, the UTF-8 check and
//                         nlohmann::ordered_json::parse (the type inside
//                         JsonValue) straight from that buffer;
//   Lz4Decode64K          the same frame decoded to a std::string only: the
//                         bare side decompresses into the string itself, sized
//                         from the frame's header, and checks it is UTF-8;
//   AesEncrypt/N          AES-128-CBC with zero padding of an N-byte text;
//   AesDecrypt/N          and back, cut before the first NUL (found with
//                         memchr) and checked to be UTF-8, as the decode must.
//                         The bare side fetches the cipher once and keeps one
//                         context per direction with its key set, so each call
//                         sets only the IV, as the project's cipher does.
//
// The UTF-8 check of the bare sides is bench/Utf8Check.h, written apart from
// the project's decoder: the project must hand on valid text, so a baseline
// without the check would do less work than the code it is set beside. How
// each baseline was checked to be fair is in bench/README.md.
//
// Each _Codec run carries the counter x_bare, its time over the baseline's, so
// the figure needs no arithmetic. It is measured after the timed loop, by
// running the two calls in alternating batches (each of at least 200 us on the
// thread's CPU clock, a quarter as many calls as the timed loop made) and
// keeping the median of the batch pairs' ratios: both sides then meet the same
// machine, so load from other processes, which moves the separate _Codec and
// _Bare times by tens of percent from one run to the next, cancels out. With
// repetitions, x_bare_median is the median of the runs' ratios.

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/BatchRatio.h"
#include "bench/QuietMain.h"
#include "bench/Utf8Check.h"
#include "engine/runtime/Random.h"
#include "framework/core/AppStrings.h"
#include "framework/util/codec/AppKeyCipher.h"
#include "framework/util/codec/JsonEncryptUtil.h"
#include "framework/util/json/JsonValue.h"

namespace {

using namespace ZendricCore;

const std::string kKey = "0123456789abcdef";
const std::string kIv = "fedcba9876543210";

// A server message of `size` bytes: an array of small cell objects.
std::string MessageJson(size_t size) {
    engine::Random r(7);
    std::string out = R"({"type":"S2C_board_sync","err":"","data":{"cells":[)";
    while (out.size() + 80 < size) {
        out += R"({"id":)" + std::to_string(r.Range(0, 100000)) + R"(,"kind":"item_)" +
               std::to_string(r.Range(0, 40)) + R"(","level":)" + std::to_string(r.Range(1, 9)) +
               R"(,"locked":)" + (r.Range(0, 2) ? "true" : "false") + "},";
    }
    out += R"({"id":0,"kind":"end","level":0,"locked":false}]}})";
    return out;
}

struct Lz4Fixture {
    std::string json = MessageJson(64 * 1024);
    std::vector<uint8_t> frame = JsonEncryptUtil::BuildLz4Frame(json).value();
};
const Lz4Fixture& Lz4Data() {
    static const Lz4Fixture f;
    return f;
}

int32_t FrameLength(const std::vector<uint8_t>& frame) {
    int32_t length = 0;
    std::memcpy(&length, frame.data() + 1, 4);
    return length;
}

// The frame's block decompressed into `out`; its length, or -1 when the block
// is damaged or does not fill the length its header gives.
int BareLz4Decode(const std::vector<uint8_t>& frame, char* out, int32_t length) {
    const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data() + 5), out,
                                      static_cast<int>(frame.size() - 5), length);
    return n == length ? n : -1;
}

struct CipherFree {
    void operator()(EVP_CIPHER* c) const noexcept { EVP_CIPHER_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const noexcept { EVP_CIPHER_CTX_free(c); }
};

// AES-128-CBC as a careful caller holds it: the cipher fetched once and one
// context per direction keeping its key, so a call sets only the IV.
class BareAes {
public:
    BareAes() {
        for (int encrypt : {0, 1}) {
            EVP_CipherInit_ex2(ctx_[encrypt].get(), cipher_.get(), reinterpret_cast<const unsigned char*>(kKey.data()),
                               reinterpret_cast<const unsigned char*>(kIv.data()), encrypt, nullptr);
            EVP_CIPHER_CTX_set_padding(ctx_[encrypt].get(), 0);
        }
    }

    std::vector<uint8_t> Encrypt(const std::string& text) {
        EVP_CIPHER_CTX* ctx = Arm(1);
        const auto* in = reinterpret_cast<const uint8_t*>(text.data());
        const size_t whole = text.size() / 16 * 16;
        std::vector<uint8_t> out((text.size() + 15) / 16 * 16);
        int n = 0;
        if (whole > 0) EVP_EncryptUpdate(ctx, out.data(), &n, in, static_cast<int>(whole));
        if (whole < text.size()) {
            uint8_t last[16] = {};
            std::memcpy(last, in + whole, text.size() - whole);
            EVP_EncryptUpdate(ctx, out.data() + whole, &n, last, 16);
        }
        return out;
    }

    std::string Decrypt(const std::vector<uint8_t>& cipher) {
        EVP_CIPHER_CTX* ctx = Arm(0);
        std::string plain(cipher.size(), '\0');
        int n = 0;
        EVP_DecryptUpdate(ctx, reinterpret_cast<uint8_t*>(plain.data()), &n, cipher.data(),
                          static_cast<int>(cipher.size()));
        if (const void* nul = std::memchr(plain.data(), 0, plain.size())) {
            plain.resize(static_cast<size_t>(static_cast<const char*>(nul) - plain.data()));
        }
        if (!bench::IsUtf8(plain.data(), plain.size())) plain.clear();
        return plain;
    }

private:
    EVP_CIPHER_CTX* Arm(int encrypt) {
        EVP_CIPHER_CTX* ctx = ctx_[encrypt].get();
        EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, reinterpret_cast<const unsigned char*>(kIv.data()),
                          encrypt);
        return ctx;
    }

    std::unique_ptr<EVP_CIPHER, CipherFree> cipher_{EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)};
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx_[2] = {
        std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>{EVP_CIPHER_CTX_new()},
        std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>{EVP_CIPHER_CTX_new()}};
};

// ---- The pairs: one call of each side on the same input ----

// Each pair's Bare and Codec return their results, so that a run first checks
// that both sides made the same one (Same) before either is timed.
struct Lz4DecodeAndParse {
    const Lz4Fixture& d = Lz4Data();
    std::vector<char> buffer = std::vector<char>(Lz4Util::kBufferSize);

    size_t bytes() const { return d.json.size(); }
    nlohmann::ordered_json Bare() {
        const int n = BareLz4Decode(d.frame, buffer.data(), FrameLength(d.frame));
        if (n < 0 || !bench::IsUtf8(buffer.data(), static_cast<size_t>(n))) return {};
        return nlohmann::ordered_json::parse(buffer.data(), buffer.data() + n);
    }
    std::optional<JsonValue> Codec() {
        std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(d.frame);
        return text ? JsonValue::Parse(*text) : std::nullopt;
    }
    bool Same() {
        const std::optional<JsonValue> codec = Codec();
        return codec && codec->Dump() == Bare().dump();
    }
};

struct Lz4Decode {
    const Lz4Fixture& d = Lz4Data();

    size_t bytes() const { return d.json.size(); }
    std::string Bare() {
        const int32_t length = FrameLength(d.frame);
        std::string text(static_cast<size_t>(length), '\0');
        if (BareLz4Decode(d.frame, text.data(), length) < 0 || !bench::IsUtf8(text.data(), text.size())) {
            text.clear();
        }
        return text;
    }
    std::optional<std::string> Codec() { return JsonEncryptUtil::DecodeBinaryFrame(d.frame); }
    bool Same() { return Codec() == Bare() && Bare() == d.json; }
};

// The application key and IV set for AesUtil, and a message of `size` bytes.
struct AesInput {
    explicit AesInput(int64_t size) : text(MessageJson(static_cast<size_t>(size))) {
        AppStrings::Set(kKey, kIv);
    }
    BareAes aes;
    std::string text;

    size_t bytes() const { return text.size(); }
};

struct AesEncrypt : AesInput {
    using AesInput::AesInput;
    std::vector<uint8_t> Bare() { return aes.Encrypt(text); }
    std::optional<std::vector<uint8_t>> Codec() { return AesUtil::Encrypt(text); }
    bool Same() { return Codec() == Bare(); }
};

struct AesDecrypt : AesInput {
    using AesInput::AesInput;
    std::vector<uint8_t> cipher = aes.Encrypt(text);
    std::string Bare() { return aes.Decrypt(cipher); }
    std::optional<std::string> Codec() { return AesUtil::Decrypt(cipher); }
    bool Same() { return Codec() == Bare() && Bare() == text; }
};

// ---- Running a pair ----

// A pair whose sides disagree measures nothing: the ratio of two calls that
// do different work would mislead.
template <typename Pair>
bool SidesAgree(benchmark::State& state, Pair& pair) {
    if (pair.Same()) return true;
    state.SkipWithError("the baseline's result differs from the project's");
    return false;
}

template <typename Pair>
void RunBare(benchmark::State& state, Pair pair) {
    if (!SidesAgree(state, pair)) return;
    for (auto _ : state) benchmark::DoNotOptimize(pair.Bare());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pair.bytes()));
}

template <typename Pair>
void RunCodec(benchmark::State& state, Pair pair) {
    if (!SidesAgree(state, pair)) return;
    for (auto _ : state) benchmark::DoNotOptimize(pair.Codec());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pair.bytes()));
    state.counters["x_bare"] = bench::RatioInBatches([&] { benchmark::DoNotOptimize(pair.Codec()); },
                                                     [&] { benchmark::DoNotOptimize(pair.Bare()); },
                                                     state.iterations());
}

void BM_Lz4DecodeAndParse64K_Bare(benchmark::State& state) {
    RunBare(state, Lz4DecodeAndParse());
}
void BM_Lz4DecodeAndParse64K_Codec(benchmark::State& state) {
    RunCodec(state, Lz4DecodeAndParse());
}
void BM_Lz4Decode64K_Bare(benchmark::State& state) {
    RunBare(state, Lz4Decode());
}
void BM_Lz4Decode64K_Codec(benchmark::State& state) {
    RunCodec(state, Lz4Decode());
}
void BM_AesEncrypt_Bare(benchmark::State& state) {
    RunBare(state, AesEncrypt(state.range(0)));
}
void BM_AesEncrypt_Codec(benchmark::State& state) {
    RunCodec(state, AesEncrypt(state.range(0)));
}
void BM_AesDecrypt_Bare(benchmark::State& state) {
    RunBare(state, AesDecrypt(state.range(0)));
}
void BM_AesDecrypt_Codec(benchmark::State& state) {
    RunCodec(state, AesDecrypt(state.range(0)));
}

BENCHMARK(BM_Lz4DecodeAndParse64K_Bare);
BENCHMARK(BM_Lz4DecodeAndParse64K_Codec);
BENCHMARK(BM_Lz4Decode64K_Bare);
BENCHMARK(BM_Lz4Decode64K_Codec);
BENCHMARK(BM_AesEncrypt_Bare)->Arg(256)->Arg(4096);
BENCHMARK(BM_AesEncrypt_Codec)->Arg(256)->Arg(4096);
BENCHMARK(BM_AesDecrypt_Bare)->Arg(256)->Arg(4096);
BENCHMARK(BM_AesDecrypt_Codec)->Arg(256)->Arg(4096);

}  // namespace
