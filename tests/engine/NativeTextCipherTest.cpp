/*
 * Puts an obstacle where the cipher's key file or its folder belongs and checks that sealing and
 * opening texts still works, with the obstacle renamed rather than deleted. Each row builds its
 * obstacle in a fresh temporary folder before the cipher is constructed, so nothing carries over
 * between rows. A second cipher on the same path then opens the first one's text, which shows that
 * the new key reached the disk.
 */
#include "engine/native/NativeTextCipher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/native/NativeBridge.h"
#include "support/TestHost.h"

namespace {

namespace fs = std::filesystem;
using engine::NativeTextCipher;

// Something other than a key in the key file's place must not stop the cipher
// for ever: it is moved aside, a new key is made, and texts go through again.
TEST(NativeTextCipherTest, AnObstacleInTheKeyFilesPlaceIsMovedAsideAndANewKeyIsMade) {
    struct Row {
        const char* what;
        std::function<void(const fs::path& keyFile)> make;
        const char* movedName;  // the name of what is moved aside, beginning with it
    };
    const Row rows[] = {
        {"a folder at the key file", [](const fs::path& key) { fs::create_directories(key / "inner"); },
         "text_cipher.key.obstacle-"},
        {"a named pipe at the key file",
         [](const fs::path& key) {
             // mkfifo does not create missing parent folders, so the key's folder has to exist
             // first.
             fs::create_directories(key.parent_path());
             ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0);
         },
         "text_cipher.key.obstacle-"},
        {"a file at the key's folder",
         [](const fs::path& key) { std::ofstream(key.parent_path()) << "not a folder"; }, "native.obstacle-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        qxtest::TempDir temp;
        qxtest::LogRecorder log;
        const fs::path keyFile = temp.path() / NativeTextCipher::KeyFileName;
        // The third row's expected prefix is built on this folder name.
        ASSERT_EQ(keyFile.parent_path().filename(), "native");
        row.make(keyFile);

        NativeTextCipher cipher(keyFile);
        const std::string sealed = cipher.Encrypt("settings");
        EXPECT_EQ(cipher.Decrypt(sealed), "settings");
        EXPECT_TRUE(fs::is_regular_file(keyFile));
        EXPECT_EQ(fs::file_size(keyFile), NativeTextCipher::kKeySize);
        EXPECT_EQ(NativeTextCipher(keyFile).Decrypt(sealed), "settings") << "the new key was kept";

        // A moved obstacle stays beside its old place: the first two rows leave it in the key's
        // folder, the third in the temporary folder. Neither listing descends into subfolders, so
        // nothing is counted twice.
        int moved = 0;
        for (const auto& entry : fs::directory_iterator(temp.path()))
            moved += entry.path().filename().string().rfind(row.movedName, 0) == 0 ? 1 : 0;
        for (const auto& entry : fs::directory_iterator(keyFile.parent_path()))
            moved += entry.path().filename().string().rfind(row.movedName, 0) == 0 ? 1 : 0;
        EXPECT_EQ(moved, 1);
        EXPECT_EQ(log.Count(engine::LogType::Error, "[NativeTextCipher] what was in the way"), 1);
    }
}

}  // namespace
