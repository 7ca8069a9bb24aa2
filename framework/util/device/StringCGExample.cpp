#include "framework/util/device/StringCGExample.h"

#include <string>

#include "engine/log/Log.h"
#include "framework/util/text/StringBuilderCache.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

StringCGExample::StringCGExample() : random_(std::random_device{}()) {}

void StringCGExample::Start() { storageText_ = builder_.StorageText(); }

void StringCGExample::Update() {
    const int n = std::uniform_int_distribution<int>(0, 99)(random_);
    std::uniform_real_distribution<float> range(0.01f, 200.01f);
    const float f1 = range(random_);
    const float f2 = range(random_);
    const std::string label = "label" + ToText(n);

    const std::string s1 = StringFormat("{0}{1}{2}{3}", n, f1, f2, label);
    const std::string s2 = ToText(n) + ToText(f1) + ToText(f2) + label;
    std::string s3;
    s3.append(ToText(n)).append(ToText(f1)).append(ToText(f2)).append(label);
    const std::string s4 = StringBuilderCache::Format("{0}{1:0.00}{2:0.00}{3}", n, f1, f2, label).value_or("");
    builder_.ClearWithSpaces();
    const FormatArg args[] = {n, f1, f2, label};
    builder_.AppendFormat("{0}{1:0.00}{2:0.00}{3}", args);

    engine::EngineLog::Info(StringFormat("s1 : {0}", s1));
    engine::EngineLog::Info(StringFormat("s2 : {0}", s2));
    engine::EngineLog::Info(StringFormat("s3 : {0}", s3));
    engine::EngineLog::Info(StringFormat("s4 : {0}", s4));
    engine::EngineLog::Info(StringFormat("s5 : {0}", storageText_));
}

}  // namespace ZendricCore
