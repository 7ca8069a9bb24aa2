#pragma once
// An engine font that text is drawn with; as an asset file: {"type": "Font"}.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class Font : public Asset {
public:
    static constexpr const char* TypeName = "Font";

    explicit Font(std::string name) : name_(std::move(name)) {}
    ~Font() override;

    const std::string& name() const override { return name_; }

private:
    std::string name_;
};

}  // namespace engine
