// The server frame codec against the bare libraries: decoding a kind-1 frame
// of 64 KiB of JSON (LZ4 block) and parsing it, against LZ4_decompress_safe
// plus nlohmann::json::parse; and the text cipher against a bare OpenSSL
// AES-128-CBC call with a fresh context per call, as AesUtil makes one.

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/log/Log.h"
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

void SetCounters(benchmark::State& state, size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void BM_Lz4Frame_Codec_DecodeAndParse(benchmark::State& state) {
    const Lz4Fixture& d = Lz4Data();
    for (auto _ : state) {
        std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(d.frame);
        std::optional<JsonValue> doc = JsonValue::Parse(*text);
        benchmark::DoNotOptimize(doc);
    }
    SetCounters(state, d.json.size());
}

void BM_Lz4Frame_Bare_DecodeAndParse(benchmark::State& state) {
    const Lz4Fixture& d = Lz4Data();
    std::vector<char> buffer(Lz4Util::kBufferSize);
    for (auto _ : state) {
        int32_t length = 0;
        std::memcpy(&length, d.frame.data() + 1, 4);
        const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(d.frame.data() + 5), buffer.data(),
                                          static_cast<int>(d.frame.size() - 5), length);
        nlohmann::json doc = nlohmann::json::parse(buffer.data(), buffer.data() + n);
        benchmark::DoNotOptimize(doc);
    }
    SetCounters(state, d.json.size());
}

void BM_Lz4Frame_Codec_DecodeOnly(benchmark::State& state) {
    const Lz4Fixture& d = Lz4Data();
    for (auto _ : state) {
        std::optional<std::string> text = JsonEncryptUtil::DecodeBinaryFrame(d.frame);
        benchmark::DoNotOptimize(text);
    }
    SetCounters(state, d.json.size());
}

void BM_Lz4Frame_Bare_DecodeOnly(benchmark::State& state) {
    const Lz4Fixture& d = Lz4Data();
    std::vector<char> buffer(Lz4Util::kBufferSize);
    for (auto _ : state) {
        int32_t length = 0;
        std::memcpy(&length, d.frame.data() + 1, 4);
        const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(d.frame.data() + 5), buffer.data(),
                                          static_cast<int>(d.frame.size() - 5), length);
        std::string text(buffer.data(), static_cast<size_t>(n));
        benchmark::DoNotOptimize(text);
    }
    SetCounters(state, d.json.size());
}

// ---- Text cipher ----

// The cipher as most OpenSSL code names it (EVP_aes_128_cbc: looked up again
// by every init), or fetched once up front as AesUtil does.
const EVP_CIPHER* Cipher(bool prefetched) {
    static EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    return prefetched ? fetched : EVP_aes_128_cbc();
}

std::vector<uint8_t> BareEncrypt(const std::string& text, bool prefetched = false) {
    std::vector<uint8_t> padded(text.begin(), text.end());
    padded.resize((text.size() + 15) / 16 * 16, 0);
    std::vector<uint8_t> out(padded.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, Cipher(prefetched), nullptr, reinterpret_cast<const unsigned char*>(kKey.data()),
                       reinterpret_cast<const unsigned char*>(kIv.data()));
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int n = 0;
    EVP_EncryptUpdate(ctx, out.data(), &n, padded.data(), static_cast<int>(padded.size()));
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

std::string BareDecrypt(const std::vector<uint8_t>& cipher, bool prefetched) {
    std::vector<uint8_t> plain(cipher.size());
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, Cipher(prefetched), nullptr, reinterpret_cast<const unsigned char*>(kKey.data()),
                       reinterpret_cast<const unsigned char*>(kIv.data()));
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    int n = 0;
    EVP_DecryptUpdate(ctx, plain.data(), &n, cipher.data(), static_cast<int>(cipher.size()));
    EVP_CIPHER_CTX_free(ctx);
    const size_t end = std::find(plain.begin(), plain.end(), 0) - plain.begin();
    return std::string(plain.begin(), plain.begin() + static_cast<long>(end));
}

void BM_Aes_Codec_Encrypt(benchmark::State& state) {
    AppStrings::Set(kKey, kIv);
    const std::string text = MessageJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AesUtil::Encrypt(text));
    SetCounters(state, text.size());
}

void BM_Aes_Bare_Encrypt(benchmark::State& state) {
    const bool prefetched = state.range(1) != 0;
    const std::string text = MessageJson(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BareEncrypt(text, prefetched));
    SetCounters(state, text.size());
}

void BM_Aes_Codec_Decrypt(benchmark::State& state) {
    AppStrings::Set(kKey, kIv);
    const std::string text = MessageJson(static_cast<size_t>(state.range(0)));
    const std::vector<uint8_t> cipher = BareEncrypt(text);
    for (auto _ : state) benchmark::DoNotOptimize(AesUtil::Decrypt(cipher));
    SetCounters(state, text.size());
}

void BM_Aes_Bare_Decrypt(benchmark::State& state) {
    const bool prefetched = state.range(1) != 0;
    const std::string text = MessageJson(static_cast<size_t>(state.range(0)));
    const std::vector<uint8_t> cipher = BareEncrypt(text);
    for (auto _ : state) benchmark::DoNotOptimize(BareDecrypt(cipher, prefetched));
    SetCounters(state, text.size());
}

BENCHMARK(BM_Lz4Frame_Codec_DecodeAndParse);
BENCHMARK(BM_Lz4Frame_Bare_DecodeAndParse);
BENCHMARK(BM_Lz4Frame_Codec_DecodeOnly);
BENCHMARK(BM_Lz4Frame_Bare_DecodeOnly);
BENCHMARK(BM_Aes_Codec_Encrypt)->Arg(256)->Arg(4096);
// Second argument: 0 looks the cipher up per call, 1 uses one fetched up front.
BENCHMARK(BM_Aes_Bare_Encrypt)->ArgsProduct({{256, 4096}, {0, 1}});
BENCHMARK(BM_Aes_Codec_Decrypt)->Arg(256)->Arg(4096);
BENCHMARK(BM_Aes_Bare_Decrypt)->ArgsProduct({{256, 4096}, {0, 1}});

}  // namespace

int main(int argc, char** argv) {
    engine::EngineLog::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
