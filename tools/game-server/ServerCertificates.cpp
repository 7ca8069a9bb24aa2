#include "tools/game-server/ServerCertificates.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace ProjectTools {

namespace {

constexpr long kAuthorityDays = 3650;
constexpr long kServerDays = 825;
constexpr const char* kServerNames = "DNS:localhost,IP:127.0.0.1";

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

struct Files {
    std::filesystem::path caCert, caKey, serverCert, serverKey;
};

Files FilesIn(const std::filesystem::path& folder) {
    return {folder / "ca.pem", folder / "ca-key.pem", folder / "server.pem", folder / "server-key.pem"};
}

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Random serials keep a reissued server certificate apart from the old one.
Cert NewCertificate(EVP_PKEY* key, const char* commonName, long days) {
    Cert cert(X509_new());
    if (!cert) return nullptr;
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER* serial = X509_get_serialNumber(cert.get());
    BIGNUM* number = BN_new();
    const bool ok = number && BN_rand(number, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
                    BN_to_ASN1_INTEGER(number, serial) != nullptr;
    BN_free(number);
    if (!ok) return nullptr;
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

// Written beside the target and renamed over it, so a crash never leaves half a file.
template <typename WriteFn>
bool WriteFileAtomically(const std::filesystem::path& path, mode_t mode, WriteFn write) {
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    ::fchmod(fd, mode);  // the umask may have narrowed or the file may have existed
    FILE* file = ::fdopen(fd, "w");
    if (!file) {
        ::close(fd);
        return false;
    }
    const bool ok = write(file);
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (ok && closed) std::filesystem::rename(temp, path, ec);
    if (!ok || !closed || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool WriteCert(const std::filesystem::path& path, X509* cert) {
    return WriteFileAtomically(path, 0644, [cert](FILE* f) { return PEM_write_X509(f, cert) == 1; });
}

bool WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
    return WriteFileAtomically(path, 0600, [key](FILE* f) {
        return PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
}

Cert ReadCert(const std::filesystem::path& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    Cert cert(PEM_read_X509(f, nullptr, nullptr, nullptr));
    std::fclose(f);
    return cert;
}

Key ReadKey(const std::filesystem::path& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return nullptr;
    Key key(PEM_read_PrivateKey(f, nullptr, nullptr, nullptr));
    std::fclose(f);
    return key;
}

bool MakeAuthority(const Files& files) {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key) return false;
    Cert cert = NewCertificate(key.get(), "Quorlantix Development CA", kAuthorityDays);
    if (!cert) return false;
    X509* c = cert.get();
    X509_set_issuer_name(c, X509_get_subject_name(c));
    return AddExtension(c, c, NID_basic_constraints, "critical,CA:TRUE") &&
           AddExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign") &&
           AddExtension(c, c, NID_subject_key_identifier, "hash") && X509_sign(c, key.get(), EVP_sha256()) > 0 &&
           WriteKey(files.caKey, key.get()) && WriteCert(files.caCert, c);
}

bool IssueServer(const Files& files, X509* authority, EVP_PKEY* authorityKey) {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key) return false;
    Cert cert = NewCertificate(key.get(), "localhost", kServerDays);
    if (!cert) return false;
    X509* c = cert.get();
    X509_set_issuer_name(c, X509_get_subject_name(authority));
    return AddExtension(c, authority, NID_basic_constraints, "critical,CA:FALSE") &&
           AddExtension(c, authority, NID_key_usage, "critical,digitalSignature") &&
           AddExtension(c, authority, NID_ext_key_usage, "serverAuth") &&
           AddExtension(c, authority, NID_authority_key_identifier, "keyid:always") &&
           AddExtension(c, authority, NID_subject_alt_name, kServerNames) &&
           X509_sign(c, authorityKey, EVP_sha256()) > 0 && WriteKey(files.serverKey, key.get()) &&
           WriteCert(files.serverCert, c);
}

// The server certificate is usable when it is readable, signed by the kept
// authority, matches its key and is not past its end.
bool ServerUsable(const Files& files, X509* authority) {
    Cert cert = ReadCert(files.serverCert);
    Key key = ReadKey(files.serverKey);
    EVP_PKEY* authorityKey = X509_get0_pubkey(authority);
    return cert && key && authorityKey && X509_verify(cert.get(), authorityKey) == 1 &&
           X509_check_private_key(cert.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notAfter(cert.get())) > 0;
}

}  // namespace

std::optional<ServerCertificates> ServerCertificates::LoadOrCreate(const std::filesystem::path& folder,
                                                                   std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = "the data folder cannot be made";
        return std::nullopt;
    }
    const Files files = FilesIn(folder);
    const bool hasAuthority =
        std::filesystem::exists(files.caCert, ec) && std::filesystem::exists(files.caKey, ec);
    if (!hasAuthority && !MakeAuthority(files)) {
        why = "the certificate authority cannot be made";
        return std::nullopt;
    }
    Cert authority = ReadCert(files.caCert);
    Key authorityKey = ReadKey(files.caKey);
    if (!authority || !authorityKey || X509_check_private_key(authority.get(), authorityKey.get()) != 1) {
        why = "the certificate authority of the data folder cannot be read";
        return std::nullopt;
    }
    if (!ServerUsable(files, authority.get()) && !IssueServer(files, authority.get(), authorityKey.get())) {
        why = "the server certificate cannot be made";
        return std::nullopt;
    }
    return ServerCertificates{files.caCert, files.serverCert, files.serverKey};
}

}  // namespace ProjectTools
