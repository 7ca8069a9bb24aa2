#pragma once
// A text resource: the text of a packaged file and the same content as bytes.

#include <string>

#include "engine/io/Asset.h"
#include "engine/io/Files.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    ~TextAsset() override;

    const std::string& name() const override { return name_; }
    const std::string& text() const { return text_; }
    Bytes bytes() const { return Bytes(text_.begin(), text_.end()); }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
