#include "engine/net/LoggedAddress.h"

#include <algorithm>
#include <cctype>

#include "engine/net/UrlScheme.h"

namespace engine {

namespace {

bool IsAlpha(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsAlpha(c) || IsDigit(c); }

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A registered name or IPv4 address: unreserved characters and escapes only.
bool IsNameHost(std::string_view host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
    });
}

// The inside of "[...]": an IPv6 address, possibly with an IPv4 tail and a zone.
bool IsBracketedHost(std::string_view host) {
    return host.find(':') != std::string_view::npos && std::all_of(host.begin(), host.end(), [](char c) {
               return IsAlnum(c) || c == ':' || c == '.' || c == '%' || c == '-' || c == '_' || c == '~';
           });
}

bool IsPort(std::string_view port) {
    return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), IsDigit);
}

std::string Unreadable(std::string_view url) {
    return "(an address of " + std::to_string(url.size()) + " characters)";
}

}  // namespace

std::string LoggedAddress(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    if (scheme.empty() || url.substr(scheme.size(), 3) != "://") return Unreadable(url);

    const size_t authorityStart = scheme.size() + 3;
    const size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    std::string_view authority = url.substr(authorityStart, authorityEnd - authorityStart);
    // User information ("user:password@") is left out whatever it holds.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string host;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos || !IsBracketedHost(authority.substr(1, close - 1)))
            return Unreadable(url);
        host = "[" + Lower(authority.substr(1, close - 1)) + "]";
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return Unreadable(url);
            port = after.substr(1);
            if (!IsPort(port)) return Unreadable(url);
        }
    } else {
        const auto colon = authority.find(':');
        const std::string_view name = authority.substr(0, colon);
        if (!IsNameHost(name)) return Unreadable(url);
        host = Lower(name);
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            if (!IsPort(port)) return Unreadable(url);
        }
    }

    std::string shown = scheme + "://" + host;
    if (!port.empty()) shown += ":" + std::string(port);
    const std::string_view rest = url.substr(authorityEnd);
    if (!rest.empty() && rest != "/") shown += "/…";
    return shown;
}

}  // namespace engine
