#pragma once
// A framework test with its own packaged-data folder to put resources in, and
// background loads let go again at the end.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "framework/assets/ResMgr.h"
#include "support/FrameworkTest.h"

namespace qxtest {

class AssetsTestBase : public FrameworkTest {
protected:
    std::filesystem::path packaged = temp.path() / "packaged";

    AssetsTestBase() {
        std::filesystem::create_directories(packaged);
        host->app().packagedDataPath = packaged;
    }
    ~AssetsTestBase() override { engine::Resources::SetHoldBackgroundLoads(false); }

    void Put(const std::string& relative, const std::string& content) {
        const std::filesystem::path p = packaged / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << content;
    }
    // A typed asset file "<path>.asset" of the type.
    void PutAsset(const std::string& path, const std::string& type) {
        Put(path + ".asset", R"({"type": ")" + type + R"("})");
    }
    // An object template "<path>.json"; with a sprite, its root carries a sprite renderer.
    void PutTemplate(const std::string& path, const std::string& sprite = {}) {
        const std::string renderer =
            sprite.empty() ? "" : R"(, "components": [{"type": "SpriteRenderer", "fields": {"sprite": ")" + sprite + R"("}}])";
        Put(path + ".json", R"({"name": "T")" + renderer + "}");
    }
    int MissingLines(const std::string& path) const {
        return log.Count(engine::LogType::Error, "[ResourcesLoader]Load Asset Is Null:" + path);
    }

    ZendricCore::ResMgr& res = ZendricCore::ResMgr::Instance();
};

}  // namespace qxtest
