#pragma once
// An example component that compares the ways of building a text once per
// frame: composite formatting, concatenation, a fresh builder, the shared
// builder cache, and a builder of its own that never allocates after start.
// Each frame it draws a whole number n from 0 to 99, two numbers from 0.01 to
// 200.01 and a label ending with n, and writes the five results as the engine
// log lines "s1 : ..." to "s5 : ...". The fifth is the builder's whole storage,
// read once at start and current ever since. Not used by the game.

#include <random>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "framework/util/text/FixedStringBuilder.h"

namespace ZendricCore {

class StringCGExample : public engine::Component {
public:
    static constexpr size_t kBuilderCapacity = 100;

    StringCGExample();

    void Start() override;
    void Update() override;

private:
    FixedStringBuilder builder_{kBuilderCapacity};
    std::string_view storageText_;
    std::mt19937 random_;
};

}  // namespace ZendricCore
