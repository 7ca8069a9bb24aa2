/*
 * Turns the animator state names into int hashes, each computed on the first call of its getter
 * and kept in a function-local static from then on.
 */
#include "framework/audio/AnimConst.h"

#include <functional>

namespace ZendricCore {

// Narrowing to int can drop high bits and give negative values. std::hash promises equal results
// only within one run, so compare these values in memory and do not store them.
int AnimConst::StringToHash(const std::string& name) { return static_cast<int>(std::hash<std::string>{}(name)); }
int AnimConst::IdleHash() {
    static const int h = StringToHash(Idle);
    return h;
}
int AnimConst::MoveHash() {
    static const int h = StringToHash(Move);
    return h;
}
int AnimConst::AtkHash() {
    static const int h = StringToHash(Atk);
    return h;
}
int AnimConst::SkillHash() {
    static const int h = StringToHash(Skill);
    return h;
}
int AnimConst::DizzyHash() {
    static const int h = StringToHash(Dizzy);
    return h;
}
int AnimConst::RiseHash() {
    static const int h = StringToHash(Rise);
    return h;
}

}  // namespace ZendricCore
