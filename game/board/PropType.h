#pragma once
// The three board props. The value is also the index of the prop's button in
// the prop bar, of its page in the prop window and of its icon on a block,
// so the numbers never change. The local save data keys each prop's count by
// its name ("Decrease", "Increase", "Hammer").

#include <array>
#include <string_view>

namespace ProjectApp {

enum class PropType : int { Decrease = 0, Increase = 1, Hammer = 2 };

namespace PropTypes {

// Every prop, in the order of its value.
inline constexpr std::array<PropType, 3> All{PropType::Decrease, PropType::Increase, PropType::Hammer};

constexpr int IndexOf(PropType type) {
    return static_cast<int>(type);
}

// The name the local save data stores the count under.
constexpr std::string_view NameOf(PropType type) {
    switch (type) {
        case PropType::Decrease:
            return "Decrease";
        case PropType::Increase:
            return "Increase";
        case PropType::Hammer:
            return "Hammer";
    }
    return "Decrease";
}

}  // namespace PropTypes

}  // namespace ProjectApp
