#pragma once
// The two share texts handed to the native share call. Kept in memory only.

#include <string>

namespace ProjectApp {

struct ShareContentData {
    std::string whatsapp;
    std::string more;
};

}  // namespace ProjectApp
