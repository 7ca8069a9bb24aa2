#pragma once
// A texture; as an asset file: {"type": "Texture", "width": 64, "height": 64}.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class Texture : public Asset {
public:
    static constexpr const char* TypeName = "Texture";

    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    ~Texture() override;

    const std::string& name() const override { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::string name_;
    int width_;
    int height_;
};

}  // namespace engine
