#include "support/ConfigFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qxtest {

void WriteLocalConfig(const std::filesystem::path& packaged, std::string_view json) {
    WriteBuiltInConfig(packaged, "Data/Config/Local_Config", json);
}

void WriteClientConfig(const std::filesystem::path& packaged, std::string_view version, std::string_view json) {
    WriteBuiltInConfig(packaged, std::string("Data/Config/Client_") + std::string(version), json);
}

void WriteBuiltInConfig(const std::filesystem::path& packaged, std::string_view resourcePath, std::string_view json) {
    const std::filesystem::path file = packaged / (std::string(resourcePath) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json;
    ASSERT_TRUE(out.good()) << "could not write " << file;
}

}  // namespace qxtest
