// Every play script the documentation gives plays through as
// `./run.sh --script FILE` plays it: a docs/**/*.play file, or a block of a
// docs/**/*.md file fenced as ```play, each against a development peer that
// offers the reward economy, on a fresh install. A script whose comments say
// it is played with ./run.sh --content-update (or =newer) runs with the
// content road on against that peer's content, as run.sh runs it; one that
// says it is played with ./run.sh --debug-tools runs with the developer tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ClientProcess.h"
#include "support/TestHost.h"
#include "tools/game-server/process/GameServerProcess.h"

namespace {

namespace fs = std::filesystem;
using qxtest::ReadAll;

struct DocExample {
    std::string name;  // where it is, as a test name
    std::string script;
};

std::string TestName(const std::string& where) {
    std::string name;
    for (const char c : where) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

std::vector<DocExample> DocExamples() {
    std::vector<DocExample> examples;
    const fs::path docs = QX_DOCS_FOLDER;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(docs, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string where = fs::relative(file, docs).string();
        if (file.extension() == ".play") {
            examples.push_back({TestName(where), ReadAll(file)});
            continue;
        }
        if (file.extension() != ".md") continue;
        std::istringstream lines(ReadAll(file));
        std::string line;
        std::string block;
        bool inBlock = false;
        int count = 0;
        while (std::getline(lines, line)) {
            if (!inBlock && line == "```play") {
                inBlock = true;
                block.clear();
                ++count;
            } else if (inBlock && line.starts_with("```")) {
                inBlock = false;
                examples.push_back({TestName(where + "_" + std::to_string(count)), block});
            } else if (inBlock) {
                block += line + "\n";
            }
        }
    }
    return examples;
}

// The texts a script types into inputs (`type "<input>" "<text>"`): what a
// player enters there (addresses, accounts, numbers, codes) is personal and
// must not be written to the log.
std::vector<std::string> TypedTexts(const std::string& script) {
    std::vector<std::string> typed;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("type \"")) continue;
        const size_t inputEnd = line.find('"', 6);
        const size_t open = inputEnd == std::string::npos ? inputEnd : line.find('"', inputEnd + 1);
        const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) continue;
        const std::string text = line.substr(open + 1, close - open - 1);
        if (text.size() >= 4) typed.push_back(text);
    }
    return typed;
}

class DocsExampleTest : public ::testing::TestWithParam<DocExample> {};

TEST_P(DocsExampleTest, PlaysThroughAgainstTheLocalServer) {
    qxtest::TempDir temp;
    ProjectTools::GameServerProcess server{QX_GAME_SERVER_EXECUTABLE, temp.path() / "server"};
    const std::string& text = GetParam().script;
    const bool contentUpdate = text.find("./run.sh --content-update") != std::string::npos;
    std::vector<std::string> switches{"--gifts-on"};
    if (text.find("./run.sh --content-update=newer") != std::string::npos) switches.push_back("--content-newer");
    ASSERT_TRUE(server.Start(switches)) << "the development peer did not start";
    const fs::path script = temp.path() / "example.play";
    std::ofstream(script, std::ios::binary) << text;
    qxtest::ClientProcess::Environment environment{{"QX_SERVER_URLS", server.url()}};
    // As run.sh points the client at the peer's content.
    if (contentUpdate) environment.emplace_back("QX_CONTENT_URL", server.contentUrl());
    std::vector<std::string> arguments{"--script", script.string(), "--data-dir", (temp.path() / "player").string(),
                                       "--trusted-ca", server.caFile().string()};
    if (text.find("./run.sh --debug-tools") != std::string::npos) arguments.push_back("--debug-tools");
    const qxtest::ClientRun run = qxtest::ClientProcess::Run(arguments, environment, temp.path() / "example.out");
    EXPECT_EQ(run.status, 0) << GetParam().script << "\n" << run.output;
    EXPECT_EQ(run.output.find("stopped:"), std::string::npos) << run.output;
    const std::string log = ReadAll(temp.path() / "player" / "quorlantix.log");
    for (const std::string& text : TypedTexts(GetParam().script)) {
        EXPECT_EQ(log.find(text), std::string::npos) << "the typed \"" << text << "\" is in the log";
    }
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsExampleTest, ::testing::ValuesIn(DocExamples()),
                         [](const ::testing::TestParamInfo<DocExample>& info) { return info.param.name; });

TEST(DocsExamplesTest, TheDocumentationsScriptsAreFound) {
    std::vector<std::string> names;
    for (const DocExample& example : DocExamples()) names.push_back(example.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "play_script_md_1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "plays_props_four_cards_and_help_play"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "plays_cash_out_screens_play"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "plays_engagement_play"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "plays_developer_tools_play"), names.end());
}

TEST(DocsExamplesTest, TheTextsAScriptTypesAreFoundForTheLogCheck) {
    EXPECT_EQ(TypedTexts("view\ntype \"PayPal account\" \"me@example.org\"\ntype \"Code\" \"12\"\n"
                         "type \"Phone number\" \"+8613812345678\"\ntap-button \"type \\\"x\\\"\"\n"),
              (std::vector<std::string>{"me@example.org", "+8613812345678"}));
}

}  // namespace
