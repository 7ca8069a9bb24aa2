#pragma once
// A video clip; as an asset file: {"type": "VideoClip", "length": seconds}.

#include <string>

#include "engine/io/Asset.h"

namespace engine {

class VideoClip : public Asset {
public:
    static constexpr const char* TypeName = "VideoClip";

    VideoClip(std::string name, float lengthSeconds) : name_(std::move(name)), length_(lengthSeconds) {}
    ~VideoClip() override;

    const std::string& name() const override { return name_; }
    float length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
