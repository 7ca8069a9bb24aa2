// The server frame codec and the text cipher against the bare libraries: each
// project benchmark (name ending in _Codec) has a baseline (_Bare) that does
// the same work the way a careful caller of the library would:
//   Lz4DecodeAndParse64K  DecodeBinaryFrame plus JsonValue::Parse of a kind-1
//                         frame of 64 KiB of JSON, against LZ4_decompress_safe
//                         plus nlohmann::ordered_json::parse (the type inside
//                         JsonValue);
//   Lz4Decode64K          the same frame decoded to a std::string only;
//   AesEncrypt/N          AES-128-CBC with zero padding of an N-byte text;
//   AesDecrypt/N          and back, cut before the first NUL (found with memchr).
//                         The bare side fetches the cipher once and reuses one
//                         context, setting key and IV on every call.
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

// The frame's block decompressed into `buffer`; its length.
int BareLz4Decode(const std::vector<uint8_t>& frame, std::vector<char>& buffer) {
    int32_t length = 0;
    std::memcpy(&length, frame.data() + 1, 4);
    return LZ4_decompress_safe(reinterpret_cast<const char*>(frame.data() + 5), buffer.data(),
                               static_cast<int>(frame.size() - 5), length);
}

struct CipherFree {
    void operator()(EVP_CIPHER* c) const noexcept { EVP_CIPHER_free(c); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* c) const noexcept { EVP_CIPHER_CTX_free(c); }
};

// AES-128-CBC as a careful caller holds it: the cipher fetched once and one
// context reused, with key and IV set on every call.
class BareAes {
public:
    std::vector<uint8_t> Encrypt(const std::string& text) {
        Init(1);
        const auto* in = reinterpret_cast<const uint8_t*>(text.data());
        const size_t whole = text.size() / 16 * 16;
        std::vector<uint8_t> out((text.size() + 15) / 16 * 16);
        int n = 0;
        if (whole > 0) EVP_EncryptUpdate(ctx_.get(), out.data(), &n, in, static_cast<int>(whole));
        if (whole < text.size()) {
            uint8_t last[16] = {};
            std::memcpy(last, in + whole, text.size() - whole);
            EVP_EncryptUpdate(ctx_.get(), out.data() + whole, &n, last, 16);
        }
        return out;
    }

    std::string Decrypt(const std::vector<uint8_t>& cipher) {
        Init(0);
        std::vector<uint8_t> plain(cipher.size());
        int n = 0;
        EVP_DecryptUpdate(ctx_.get(), plain.data(), &n, cipher.data(), static_cast<int>(cipher.size()));
        const void* nul = std::memchr(plain.data(), 0, plain.size());
        const size_t end =
            nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - plain.data()) : plain.size();
        return std::string(reinterpret_cast<const char*>(plain.data()), end);
    }

private:
    void Init(int encrypt) {
        EVP_CipherInit_ex2(ctx_.get(), cipher_.get(), reinterpret_cast<const unsigned char*>(kKey.data()),
                           reinterpret_cast<const unsigned char*>(kIv.data()), encrypt, nullptr);
        EVP_CIPHER_CTX_set_padding(ctx_.get(), 0);
    }

    std::unique_ptr<EVP_CIPHER, CipherFree> cipher_{EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr)};
    std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx_{EVP_CIPHER_CTX_new()};
};

// ---- The pairs: one call of each side on the same input ----

struct Lz4DecodeAndParse {
    const Lz4Fixture& d = Lz4Data();
    std::vector<char> buffer = std::vector<char>(Lz4Util::kBufferSize);

    size_t bytes() const { return d.json.size(); }
    void Bare() {
        const int n = BareLz4Decode(d.frame, buffer);
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(buffer.data(), buffer.data() + n);
        benchmark::DoNotOptimize(doc);
    }
    void Codec() {
        std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(d.frame);
        std::optional<JsonValue> doc = JsonValue::Parse(*text);
        benchmark::DoNotOptimize(doc);
    }
};

struct Lz4Decode {
    const Lz4Fixture& d = Lz4Data();
    std::vector<char> buffer = std::vector<char>(Lz4Util::kBufferSize);

    size_t bytes() const { return d.json.size(); }
    void Bare() {
        const int n = BareLz4Decode(d.frame, buffer);
        std::string text(buffer.data(), static_cast<size_t>(n));
        benchmark::DoNotOptimize(text);
    }
    void Codec() {
        std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(d.frame);
        benchmark::DoNotOptimize(text);
    }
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
    void Bare() { benchmark::DoNotOptimize(aes.Encrypt(text)); }
    void Codec() { benchmark::DoNotOptimize(AesUtil::Encrypt(text)); }
};

struct AesDecrypt : AesInput {
    using AesInput::AesInput;
    std::vector<uint8_t> cipher = aes.Encrypt(text);
    void Bare() { benchmark::DoNotOptimize(aes.Decrypt(cipher)); }
    void Codec() { benchmark::DoNotOptimize(AesUtil::Decrypt(cipher)); }
};

// ---- Running a pair ----

template <typename Pair>
void RunBare(benchmark::State& state, Pair pair) {
    for (auto _ : state) pair.Bare();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pair.bytes()));
}

template <typename Pair>
void RunCodec(benchmark::State& state, Pair pair) {
    for (auto _ : state) pair.Codec();
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(pair.bytes()));
    state.counters["x_bare"] =
        bench::RatioInBatches([&] { pair.Codec(); }, [&] { pair.Bare(); }, state.iterations());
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
