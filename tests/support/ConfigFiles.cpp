/*
 * Enciphers JSON and writes it where the client code will look for it. Built-in files all pass
 * through WriteBuiltInConfig, while the device file goes to the path JsonConfigParser gives for
 * its name. Both roads first make sure that AppStrings holds a key.
 */
#include "support/ConfigFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/io/Resources.h"
#include "framework/assets/JsonConfigParser.h"
#include "framework/core/AppStrings.h"
#include "framework/util/codec/JsonEncryptUtil.h"

namespace qxtest {

namespace {

// A key the test has already set is kept; only an empty one is replaced.
void EnsureKey() {
    if (ZendricCore::AppStrings::AesKey().empty()) UsePackagingKey();
}

}  // namespace

void ForgetLoadedResources() {
    for (const engine::AssetPtr& asset : engine::Resources::FindAllObjects()) engine::Resources::UnloadAsset(*asset);
}

void WriteLocalConfig(const std::filesystem::path& packaged, std::string_view json) {
    WriteBuiltInConfig(packaged, "Data/Config/Local_Config", json);
}

void WriteClientConfig(const std::filesystem::path& packaged, std::string_view version,
                       std::string_view json) {
    WriteBuiltInConfig(packaged, std::string("Data/Config/Client_") + std::string(version), json);
}

void WriteBuiltInConfig(const std::filesystem::path& packaged, std::string_view resourcePath,
                        std::string_view json) {
    EnsureKey();
    ForgetLoadedResources();
    const std::optional<std::string> packed = ZendricCore::JsonEncryptUtil::EncryptText({}, json, {});
    // ASSERT_TRUE returns from this function only, so after a failure the caller runs on without
    // the file.
    ASSERT_TRUE(packed) << "could not encipher the configuration for " << resourcePath;
    // The extension is added as text, so dots in a version survive: "Data/Config/Client_1.2"
    // becomes "Data/Config/Client_1.2.bytes", where replacing an extension would cut off the ".2".
    const std::filesystem::path file = packaged / (std::string(resourcePath) + ".bytes");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << *packed;
    ASSERT_TRUE(out.good()) << "could not write " << file;
}

std::filesystem::path WriteDeviceClientConfig(std::string_view name, std::string_view json,
                                              std::string_view key) {
    const std::optional<std::string> path = ZendricCore::JsonConfigParser::GetConfigFilePath(name);
    // The ASSERT macros need a void function, so the failure is recorded here and the next line
    // returns an empty path.
    EXPECT_TRUE(path) << "not a settings file name: " << name;
    if (!path) return {};
    const std::filesystem::path file = *path;
    EnsureKey();
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(ZendricCore::JsonEncryptUtil::WriteTextToFile(file, json, key)) << "could not write " << file;
    return file;
}

std::filesystem::path PackagedAssets() {
    return QX_PACKAGED_ASSETS;
}

void UsePackagingKey() {
    std::ifstream in(QX_CONFIG_PACK_KEY_FILE);
    std::string key;
    std::string iv;
    // The first line is the key and the second the IV. Unless both can be read, the application
    // key stays as it was.
    ASSERT_TRUE(std::getline(in, key) && std::getline(in, iv))
        << "no packing key in " << QX_CONFIG_PACK_KEY_FILE;
    ZendricCore::AppStrings::Set(std::move(key), std::move(iv));
}

}  // namespace qxtest
