/*
 * Runs the openssl command as a child process to write a certificate and its key, waits for it and
 * returns the two paths.
 */
#include "TestCertificate.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace tesk::testing {

TestCertificate TestCertificate::make(const std::string& dir, const std::string& name, const std::string& altNames) {
    TestCertificate c{dir + "/" + name + ".crt", dir + "/" + name + ".key"};
    // With -nodes the key is not encrypted, so it loads without a passphrase. The certificate
    // lasts one day.
    std::vector<std::string> args = {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                                     "-nodes", "-days", "1", "-subj", "/CN=tesk test " + name,
                                     "-addext", "subjectAltName=" + altNames,
                                     "-keyout", c.keyFile, "-out", c.certFile};
    std::vector<char*> argv;
    // argv points into the strings of args, which must stay unchanged until the child is started.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "openssl", &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    // When nothing was started, rc is tested first and waitpid is not called.
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("openssl could not make the test certificate " + c.certFile);
    return c;
}

}  // namespace tesk::testing
