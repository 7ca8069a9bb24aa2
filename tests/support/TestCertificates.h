#pragma once
// Certificates made for one test run with OpenSSL: a test authority and server
// certificates it signs, written as PEM files into a folder of the test.

#include <filesystem>
#include <memory>
#include <string>

namespace qxtest {

struct TestCertificate {
    std::filesystem::path certFile;  // PEM certificate
    std::filesystem::path keyFile;   // PEM private key
};

class TestAuthority {
public:
    // A fresh authority (EC P-256 key, self-signed certificate) in `folder`.
    explicit TestAuthority(const std::filesystem::path& folder,
                           const std::string& name = "Quorlantix Test CA");
    ~TestAuthority();
    TestAuthority(const TestAuthority&) = delete;
    TestAuthority& operator=(const TestAuthority&) = delete;

    // Whether the authority was made; a failure is also reported as a test failure.
    bool ok() const;
    // The authority's certificate, for the clients' trusted authorities.
    const std::filesystem::path& caFile() const { return caFile_; }
    // A server certificate signed by this authority for the given subject
    // alternative names, e.g. "DNS:localhost,IP:127.0.0.1".
    TestCertificate Issue(const std::string& stem,
                          const std::string& altNames = "DNS:localhost,IP:127.0.0.1");

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::filesystem::path folder_;
    std::filesystem::path caFile_;
    long serial_ = 1;
};

}  // namespace qxtest
