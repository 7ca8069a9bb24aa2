#pragma once
// An animation state controller; as an asset file: {"type": "AnimatorController"}.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class AnimatorController : public Asset {
public:
    static constexpr const char* TypeName = "AnimatorController";

    explicit AnimatorController(std::string name) : name_(std::move(name)) {}
    ~AnimatorController() override;

    const std::string& name() const override { return name_; }

private:
    std::string name_;
};

}  // namespace engine
