/*
 * Builds a small chain of trust with OpenSSL: the constructor makes a self-signed authority, and
 * Issue() signs server certificates with its key. Both follow one order: generate a key, fill in a
 * certificate, set the issuer, add the extensions, sign, then write PEM files. Any failing step
 * turns `ok` false, which skips the later steps and reports a test failure. A null keys_ marks an
 * authority that could not be made.
 */
#include "support/TestCertificates.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace qxtest {

struct TestAuthority::Keys {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    // Both free functions accept null, so a half-made authority is released correctly.
    ~Keys() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

namespace {

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context gives OpenSSL both certificates: "hash" is computed from the subject's key,
    // "keyid" is copied from the issuer's extension.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for `key` named `commonName`, valid from an hour ago for a day.
X509* NewCertificate(EVP_PKEY* key, const std::string& commonName, long serial) {
    X509* cert = X509_new();
    if (!cert) return nullptr;
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // The hour in the past tolerates small clock differences between the two ends.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    return cert;
}

// Writes the certificate when there is one, otherwise the private key, unencrypted.
bool WritePem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
    BIO* bio = BIO_new_file(path.c_str(), "w");
    if (!bio) return false;
    const bool ok = cert ? PEM_write_bio_X509(bio, cert) == 1
                         : PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    BIO_free(bio);
    return ok;
}

}  // namespace

TestAuthority::TestAuthority(const std::filesystem::path& folder, const std::string& name)
    : keys_(std::make_unique<Keys>()), folder_(folder) {
    std::filesystem::create_directories(folder_);
    keys_->key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    // The authority takes serial 1, so the first issued certificate gets 2; serials must differ
    // under one issuer.
    if (keys_->key) keys_->cert = NewCertificate(keys_->key, name, serial_++);
    X509* c = keys_->cert;
    bool ok = c != nullptr;
    if (ok) {
        // Issuer equal to subject is what makes the certificate self-issued. Signing comes last
        // because the signature covers the issuer and every extension.
        X509_set_issuer_name(c, X509_get_subject_name(c));
        ok = AddExtension(c, c, NID_basic_constraints, "critical,CA:TRUE") &&
             AddExtension(c, c, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             AddExtension(c, c, NID_subject_key_identifier, "hash") &&
             X509_sign(c, keys_->key, EVP_sha256()) > 0;
    }
    caFile_ = folder_ / "ca.pem";
    ok = ok && WritePem(caFile_, c, nullptr);
    if (!ok) {
        ADD_FAILURE() << "the test authority could not be made";
        keys_.reset();
    }
}

TestAuthority::~TestAuthority() = default;

bool TestAuthority::ok() const {
    return keys_ != nullptr;
}

TestCertificate TestAuthority::Issue(const std::string& stem, const std::string& altNames) {
    TestCertificate out{folder_ / (stem + ".pem"), folder_ / (stem + ".key")};
    // The constructor has already reported the failure; the paths returned name files that were
    // not written here.
    if (!keys_) return out;
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = key ? NewCertificate(key, stem, serial_++) : nullptr;
    bool ok = cert != nullptr;
    if (ok) {
        X509_set_issuer_name(cert, X509_get_subject_name(keys_->cert));
        // The authority key identifier is read from the authority's subject key identifier, so
        // that extension must exist there or this step fails.
        ok = AddExtension(cert, keys_->cert, NID_basic_constraints, "critical,CA:FALSE") &&
             AddExtension(cert, keys_->cert, NID_key_usage, "critical,digitalSignature") &&
             AddExtension(cert, keys_->cert, NID_ext_key_usage, "serverAuth") &&
             AddExtension(cert, keys_->cert, NID_authority_key_identifier, "keyid:always") &&
             AddExtension(cert, keys_->cert, NID_subject_alt_name, altNames.c_str()) &&
             X509_sign(cert, keys_->key, EVP_sha256()) > 0;
    }
    ok = ok && WritePem(out.certFile, cert, nullptr) && WritePem(out.keyFile, nullptr, key);
    if (!ok) ADD_FAILURE() << "the test certificate " << stem << " could not be made";
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

}  // namespace qxtest
