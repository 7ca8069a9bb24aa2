#pragma once
// The certificates of the development peer, kept in its data folder: its own
// certificate authority ("ca.pem", key "ca-key.pem") and a server certificate
// it signs for "DNS:localhost,IP:127.0.0.1" ("server.pem", key
// "server-key.pem"). The keys are written readable by the owner only (0600).
// Made on the first start; later starts reuse them, so a client keeps trusting
// the same "ca.pem". A server certificate that is missing or has expired is
// issued again from the kept authority.

#include <filesystem>
#include <optional>
#include <string>

namespace ProjectTools {

struct ServerCertificates {
    std::filesystem::path caFile;
    std::filesystem::path certFile;
    std::filesystem::path keyFile;

    // The certificates of `folder`, made when missing; nothing (reason in
    // `why`) when they can neither be read nor made.
    static std::optional<ServerCertificates> LoadOrCreate(const std::filesystem::path& folder, std::string& why);
};

}  // namespace ProjectTools
