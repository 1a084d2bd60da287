// scripts/setup: only the packages that are missing for the need, and a clear word when it
// cannot install.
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
    // The script for a need on a list of packages, as the given user; stdout and stderr together.
    int RunSetup(const std::string& need, const std::string& list, const std::string& user, std::string& output) {
        PutFile("packages", list);
        // A copy, which the other user can read wherever the sources lie.
        PutFile("setup", FileBytes(std::string(MERIDO_SOURCE_DIR) + "/scripts/setup"));
        std::string command = "sh " + ShellQuote((dir_ / "setup").string()) + " " + need + " " +
                              ShellQuote((dir_ / "packages").string());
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
    EXPECT_EQ(RunSetup("ci", "# what every Debian has\ndpkg  run\ncoreutils  # and this\n\n", "", output), 0);
    EXPECT_EQ(output, "");
}

// Each need takes the packages marked for it and for the needs before it; a line without a
// mark is a test need.
TEST_F(SetupScriptTest, WithoutRootAndSudoItNamesThePackagesMissingForTheNeed) {
    if (std::system("command -v runuser >/dev/null && id nobody >/dev/null 2>&1") != 0) GTEST_SKIP() << "no user to run as";
    if (std::system("command -v sudo >/dev/null") == 0) GTEST_SKIP() << "sudo is installed";
    const std::string list =
        "dpkg run\nmerido-kein-paket-a run\nmerido-kein-paket-b   test  # a note\n"
        "merido-kein-paket-c\nmerido-kein-paket-d ci\n";
    struct Case {
        const char* need;
        const char* missing;
    };
    for (const Case& c :
         {Case{"run", " merido-kein-paket-a"}, Case{"test", " merido-kein-paket-a merido-kein-paket-b merido-kein-paket-c"},
          Case{"ci", " merido-kein-paket-a merido-kein-paket-b merido-kein-paket-c merido-kein-paket-d"}}) {
        std::string output;
        EXPECT_EQ(RunSetup(c.need, list, "nobody", output), 1) << c.need;
        EXPECT_EQ(output, std::string("setup: these Debian packages are missing:") + c.missing +
                              "\nsetup: install them as root: apt-get install" + c.missing + "\n");
    }
}

TEST_F(SetupScriptTest, AnUnknownNeedOrMarkIsRefusedBeforeAnyInstallation) {
    std::string output;
    EXPECT_EQ(RunSetup("alles", "dpkg run\n", "", output), 2);
    EXPECT_EQ(output, "setup: unknown need 'alles' (run, test or ci)\n");
    output.clear();
    EXPECT_EQ(RunSetup("run", "dpkg run\nmerido-kein-paket tset\n", "", output), 2);
    EXPECT_EQ(output, "setup: merido-kein-paket has the unknown mark tset\n");
}

}  // namespace
}  // namespace merido::testing
