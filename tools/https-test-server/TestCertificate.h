#pragma once
// A self-signed certificate and key made with the openssl command at test time.
#include <string>

namespace tesk::testing {

struct TestCertificate {
    std::string certFile;  // PEM; also serves as the CA file of a client that trusts it
    std::string keyFile;

    // Writes `<dir>/<name>.crt` and `<dir>/<name>.key` for the host names and addresses given
    // (subjectAltName entries such as "DNS:localhost,IP:127.0.0.1"). Throws std::runtime_error on failure.
    static TestCertificate make(const std::string& dir, const std::string& name,
                                const std::string& altNames = "DNS:localhost,IP:127.0.0.1");
};

}  // namespace tesk::testing
