#pragma once
// A shader; as an asset file: {"type": "Shader"}. Warming up compiles every
// loaded shader ahead of its first use; here it marks them, so callers can
// be checked for asking.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class Shader : public Asset {
public:
    static constexpr const char* TypeName = "Shader";

    explicit Shader(std::string name) : name_(std::move(name)) {}
    ~Shader() override;

    const std::string& name() const override { return name_; }
    bool warmedUp() const { return warmedUp_; }

    // Warms up every shader the resources keep.
    static void WarmupAllShaders();
    // Warm-ups asked for since the process started.
    static int warmupCount();

private:
    std::string name_;
    mutable bool warmedUp_ = false;  // a loaded asset is shared as const; warming up is not a change of its content
};

}  // namespace engine
