#include "game/data/player/KVLocalDataCtrl.h"

#include <charconv>
#include <limits>

#include "framework/core/LogUtil.h"

namespace ProjectApp {

using namespace ZendricCore;

namespace {

// The cached value of the key, filled on its first read from the store, where
// the default is written first when the key is absent.
template <typename V, typename Cache, typename Write, typename Read>
V CachedValue(Cache& cache, const char* key, V defaultValue, Write write, Read read) {
    if (auto it = cache.find(std::string_view(key)); it != cache.end()) return it->second;
    if (!PrefsUtil::HasKey(key)) write(key, defaultValue);
    const V value = read(key, defaultValue);
    cache.emplace(key, value);
    return value;
}

// Replaces the cached value only when the key is cached: a key never read
// stays uncached, and its next read takes the stored value.
template <typename Cache, typename V>
void RefreshCached(Cache& cache, const char* key, const V& value) {
    if (auto it = cache.find(std::string_view(key)); it != cache.end()) it->second = value;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

constexpr const char* kZeroText = "0";

}  // namespace

void KVLocalDataCtrl::OnInit() {
    instance_ = this;
    mDataObjDic.clear();
    mDataStrDic.clear();
    mDataIntDic.clear();
    mDataFloatDic.clear();
    mDataBoolDic.clear();
    InitSignIn();
}

void KVLocalDataCtrl::OnDispose() {
    // The caches and the store stay as they are: a new controller refills its
    // caches from the store.
    if (instance_ == this) instance_ = nullptr;
}

void KVLocalDataCtrl::InitSignIn() {
    std::vector<FinishSigns>& days = FinishSignsList();
    if (!days.empty()) return;
    for (int32_t day = 1; day <= kSignInDays; ++day) days.push_back(FinishSigns{day, false});
    SaveFinishSignsList();
}

int32_t KVLocalDataCtrl::IntValue(const char* key, int32_t defaultValue) {
    return CachedValue(mDataIntDic, key, defaultValue, &PrefsUtil::WriteInt, &PrefsUtil::ReadInt);
}

void KVLocalDataCtrl::SetInt(const char* key, int32_t value) {
    PrefsUtil::WriteInt(key, value);
    RefreshCached(mDataIntDic, key, value);
}

float KVLocalDataCtrl::FloatValue(const char* key, float defaultValue) {
    return CachedValue(mDataFloatDic, key, defaultValue, &PrefsUtil::WriteFloat, &PrefsUtil::ReadFloat);
}

void KVLocalDataCtrl::SetFloat(const char* key, float value) {
    PrefsUtil::WriteFloat(key, value);
    RefreshCached(mDataFloatDic, key, value);
}

bool KVLocalDataCtrl::BoolValue(const char* key, bool defaultValue) {
    return CachedValue(mDataBoolDic, key, defaultValue, &PrefsUtil::WriteBool, &PrefsUtil::ReadBool);
}

void KVLocalDataCtrl::SetBool(const char* key, bool value) {
    PrefsUtil::WriteBool(key, value);
    RefreshCached(mDataBoolDic, key, value);
}

int64_t KVLocalDataCtrl::Int64Value(const char* key, std::string_view property) {
    auto it = mDataStrDic.find(std::string_view(key));
    if (it == mDataStrDic.end()) {
        if (!PrefsUtil::HasKey(key)) PrefsUtil::WriteString(key, kZeroText);
        it = mDataStrDic.emplace(key, PrefsUtil::ReadString(key)).first;
    }
    if (const std::optional<int64_t> value = ParseInt64(it->second)) return *value;
    // A damaged text must not stop the callers (the daily check, the spin
    // board): the default 0 replaces it, so the error is logged once.
    LogUtil::LogErrorFormat("[KVLocalDataCtrl]{0} is error (key \"{1}\"); the default 0 is used", property, key);
    PrefsUtil::WriteString(key, kZeroText);
    it->second = kZeroText;
    return 0;
}

void KVLocalDataCtrl::SetInt64(const char* key, int64_t value) {
    const std::string text = std::to_string(value);
    PrefsUtil::WriteString(key, text);
    RefreshCached(mDataStrDic, key, text);
}

int32_t KVLocalDataCtrl::LastQuitTimeStamp() {
    const char* key = Keys::lastQuitTimeStamp;
    if (!mDataIntDic.contains(std::string_view(key))) ConvertStoredText(key, "LastQuitTimeStamp");
    return IntValue(key, 0);
}

void KVLocalDataCtrl::ConvertStoredText(const char* key, std::string_view property) {
    if (!PrefsUtil::HasKey(key)) return;
    // An integer read as a text gives the empty text: nothing to convert.
    const std::string text = PrefsUtil::ReadString(key);
    if (text.empty()) return;
    const std::optional<int64_t> value = ParseInt64(text);
    if (value && *value >= std::numeric_limits<int32_t>::min() && *value <= std::numeric_limits<int32_t>::max()) {
        PrefsUtil::WriteInt(key, static_cast<int32_t>(*value));
        return;
    }
    LogUtil::LogErrorFormat("[KVLocalDataCtrl]{0} is error (key \"{1}\"); the default 0 is used", property, key);
    PrefsUtil::WriteInt(key, 0);
}

void KVLocalDataCtrl::LogUnreadable(std::string_view key) {
    LogUtil::LogErrorFormat("[KVLocalDataCtrl]Key: {0}, stored value cannot be read; the default is used", key);
}

}  // namespace ProjectApp
