#pragma once
// A material; as an asset file: {"type": "Material", "shader": "<shader name>"}.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class Material : public Asset {
public:
    static constexpr const char* TypeName = "Material";

    Material(std::string name, std::string shaderName) : name_(std::move(name)), shaderName_(std::move(shaderName)) {}
    ~Material() override;

    const std::string& name() const override { return name_; }
    const std::string& shaderName() const { return shaderName_; }

private:
    std::string name_;
    std::string shaderName_;
};

}  // namespace engine
