#pragma once
// Animation constants kept beside the audio names: the animator state names
// with their hashes (computed at first use), the frame rate and frame time of
// the animations, and one number per state.

#include <array>
#include <string>

namespace ZendricCore {

struct AnimConst {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Move = "Move";
    static constexpr const char* Atk = "Atk";
    static constexpr const char* Skill = "Skill";
    static constexpr const char* Dizzy = "Dizzy";
    static constexpr const char* Rise = "Rise";
    static int IdleHash();
    static int MoveHash();
    static int AtkHash();
    static int SkillHash();
    static int DizzyHash();
    static int RiseHash();
    static constexpr float FrameRate = 30.0f;
    static constexpr float FrameTime = 0.033333335f;
    static constexpr float EightyFrames = 2.6666667f;
    // One number per state, in the order of the state names above; nothing reads them.
    static constexpr std::array<int, 6> PerStateValues{6, 8, 10, 10, 6, 6};
    // Any stable hash of a state name.
    static int StringToHash(const std::string& name);
};

}  // namespace ZendricCore
