// The runner of the development peer as a child process: what the child
// prints must not land in its caller's standard output, which belongs to the
// caller (a benchmark's JSON table is read from it).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TestHost.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

// Standard output sent to a file for the life of the object.
class StdoutToFile {
public:
    explicit StdoutToFile(const std::filesystem::path& file) {
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        close(fd);
    }
    ~StdoutToFile() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    StdoutToFile(const StdoutToFile&) = delete;
    StdoutToFile& operator=(const StdoutToFile&) = delete;

private:
    int saved_ = -1;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GameServerProcessTest, ThePeersOwnLinesGoToStandardErrorNotTheCallersOutput) {
    qxtest::TempDir temp;
    const auto captured = temp.path() / "stdout.txt";
    {
        StdoutToFile redirect(captured);
        ProjectTools::GameServerProcess server(QX_GAME_SERVER_EXECUTABLE, temp.path() / "peer");
        ASSERT_TRUE(server.Start());
        EXPECT_TRUE(server.Stop());
    }
    // The peer announces its authority at every start ("trust ... as the
    // certificate authority"); none of it may reach the caller's output.
    EXPECT_EQ(ReadAll(captured), "");
}

}  // namespace
