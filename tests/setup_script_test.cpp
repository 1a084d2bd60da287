// scripts/setup: only the packages that are missing, and a clear word when it cannot install.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "store_files.h"
#include "test_support.h"
#include "tmux_support.h"

namespace merido::testing {
namespace {

class SetupScriptTest : public InTempDir {
protected:
    // The script on a list of packages, as the given user; stdout and stderr together.
    int Setup(const std::string& list, const std::string& user, std::string& output) {
        PutFile("packages", list);
        // A copy, which the other user can read wherever the sources lie.
        PutFile("setup", FileBytes(std::string(MERIDO_SOURCE_DIR) + "/scripts/setup"));
        std::string command = "sh " + ShellQuote((dir_ / "setup").string()) + " " + ShellQuote((dir_ / "packages").string());
        if (!user.empty()) command = "runuser -u " + user + " -- " + command;
        std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        const int rc = ::pclose(pipe);
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

TEST_F(SetupScriptTest, InstalledPackagesNeedNothing) {
    std::string output;
    EXPECT_EQ(Setup("# what every Debian has\ndpkg\ncoreutils  # and this\n\n", "", output), 0);
    EXPECT_EQ(output, "");
}

TEST_F(SetupScriptTest, WithoutRootAndSudoItNamesTheMissingPackages) {
    if (std::system("command -v runuser >/dev/null && id nobody >/dev/null 2>&1") != 0) GTEST_SKIP() << "no user to run as";
    if (std::system("command -v sudo >/dev/null") == 0) GTEST_SKIP() << "sudo is installed";
    std::string output;
    EXPECT_EQ(Setup("dpkg\nmerido-kein-paket-a\nmerido-kein-paket-b\n", "nobody", output), 1);
    EXPECT_NE(output.find("missing: merido-kein-paket-a merido-kein-paket-b\n"), std::string::npos) << output;
    EXPECT_NE(output.find("apt-get install merido-kein-paket-a merido-kein-paket-b"), std::string::npos) << output;
    EXPECT_EQ(output.find(" dpkg"), std::string::npos) << output;
}

}  // namespace
}  // namespace merido::testing
