#pragma once
// Where a formatter writes: it hands its pieces to a sink in order. A sink of
// fixed capacity keeps what fits and reports the piece that did not fit whole,
// so the formatter can stop there.

#include <string>
#include <string_view>

namespace ZendricCore {

class TextSink {
public:
    // False when the piece could not be kept whole.
    virtual bool Append(std::string_view piece) = 0;

protected:
    ~TextSink() = default;
};

// Appends to a caller's string; never refuses.
class StringSink final : public TextSink {
public:
    explicit StringSink(std::string& target) : target_(target) {}
    bool Append(std::string_view piece) override {
        target_.append(piece);
        return true;
    }

private:
    std::string& target_;
};

}  // namespace ZendricCore
