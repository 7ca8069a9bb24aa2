#pragma once
// Base of objects that clean up when their last holder lets go.

#include <cstdint>

namespace ZendricCore {

// Base of objects that clean up when their last holder lets go.
class RefCounter {
public:
    virtual ~RefCounter() = default;
    virtual int32_t RefCount() const { return refCount_; }
    virtual void Retain() { ++refCount_; }
    // OnZeroRef runs when the count goes from 1 to 0 (a release at 0 goes to -1 without it).
    virtual void Release() {
        const int32_t before = refCount_--;
        if (before == 1) OnZeroRef();
    }
    virtual void OnZeroRef() {}
    void SetRefCount(int32_t count) { refCount_ = count; }

private:
    int32_t refCount_ = 0;
};

}  // namespace ZendricCore
