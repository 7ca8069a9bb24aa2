// include_check: checks that every quoted #include of the tree follows the
// layering table of docs/architecture.md.
//
//   include_check --root <repo root> --map <architecture.md> [--cmake <file>]
//                 [--skip <dir>]... [--generated <dir>]
//
// The map holds a markdown table headed `| folder | may include |`. Each row
// names folders in backticks in its first cell and, in its second, the folders
// they may include directly; text outside backticks is commentary. A file may
// include its own folder and every folder reachable through that relation. The
// first-cell entry `tests/<folder>` adds the test rule: a folder tests/P without
// a row of its own may include tests/P, tests/support (if it has a row) and
// every map folder at or below P, with what each of those may include; and
// the test folders of those folders (their fixtures), so that test helpers
// follow the same layers as the code they test.
//
// Every .h/.hpp/.cpp under root is checked except .git, the build*/ trees at
// the top and the --skip directories. A quoted include resolves against the
// including file's directory, then root, then root/tests. The tool prints one
// line per problem (map problems first, then sorted by path and line) and exits
// 1, or prints a one-line summary and exits 0.
//
// --generated names the folder the build writes generated sources into, laid
// out like the tree (generated/game/ui/bindings/X.h belongs to the folder
// game/ui/bindings). An include that names no file of the tree resolves
// there as a last resort and counts as an include of that folder; the
// generated files themselves are the generator's business and not checked.
//
// With --cmake, the qx_library(<target> <folder> ... DEPS ...) calls of that
// file must link each folder's library to exactly the libraries of the folders
// its row names, so the build and the map cannot drift apart. A usage error, or a map that
// cannot be read or has no table, exits 2.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Folders = std::set<std::string>;

constexpr std::string_view kTestRule = "tests/<folder>";
constexpr std::string_view kTestSupport = "tests/support";

std::string trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// The map writes folders as `engine/scene/` or `engine/scene`; both name one folder.
std::string normalise(std::string folder) {
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder;
}

std::vector<std::string> backticked(std::string_view cell) {
    std::vector<std::string> names;
    for (auto open = cell.find('`'); open != std::string_view::npos;) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string_view::npos) break;
        if (auto name = normalise(std::string(cell.substr(open + 1, close - open - 1))); !name.empty())
            names.push_back(std::move(name));
        open = cell.find('`', close + 1);
    }
    return names;
}

// True when folder is base or lies below it (engine/scene is under engine, engineering is not).
bool under(std::string_view folder, std::string_view base) {
    return folder.starts_with(base) && (folder.size() == base.size() || folder[base.size()] == '/');
}

bool isSeparatorRow(std::string_view row) {
    return row.find('-') != std::string_view::npos &&
           row.find_first_not_of("|-: \t") == std::string_view::npos;
}

struct Map {
    std::map<std::string, Folders> rows;  // folder -> folders it may include directly
    bool testRule = false;
    std::vector<std::string> problems;
};

std::optional<Map> readMap(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(trim(line));
    }
    const auto header = std::find(lines.begin(), lines.end(), "| folder | may include |");
    if (header == lines.end() || header + 1 == lines.end() || !isSeparatorRow(header[1])) return std::nullopt;

    Map map;
    for (auto it = header + 2; it != lines.end() && it->starts_with('|'); ++it) {
        const std::string_view row = *it;
        const auto split = row.find('|', 1);
        if (split == std::string_view::npos) {
            map.problems.push_back("map: line " + std::to_string(it - lines.begin() + 1) +
                                   ": a row needs two cells");
            continue;
        }
        const auto targets = backticked(row.substr(split + 1, row.find('|', split + 1) - split - 1));
        for (const auto& folder : backticked(row.substr(1, split - 1))) {
            if (folder == kTestRule) {
                map.testRule = true;  // its second cell describes the rule in words
                continue;
            }
            // Two rows for one folder would silently widen what it may include.
            auto [entry, fresh] = map.rows.try_emplace(folder);
            if (!fresh) map.problems.push_back("map: " + folder + " has more than one row");
            for (const auto& target : targets)
                if (target != kTestRule) entry->second.insert(target);
        }
    }
    return map;
}

Folders reach(const Map& map, const std::string& from) {
    Folders seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const auto row = map.rows.find(todo.back());
        todo.pop_back();
        if (row == map.rows.end()) continue;
        for (const auto& target : row->second)
            if (seen.insert(target).second) todo.push_back(target);
    }
    return seen;
}

void findCycles(const Map& map, const std::string& folder, std::map<std::string, int>& state,
                std::vector<std::string>& path, std::vector<std::string>& problems) {
    enum { kNew, kOnPath, kDone };
    state[folder] = kOnPath;
    path.push_back(folder);
    if (const auto row = map.rows.find(folder); row != map.rows.end()) {
        for (const auto& target : row->second) {
            if (state[target] == kOnPath) {
                std::string text = "map: cycle";
                for (auto it = std::find(path.begin(), path.end(), target); it != path.end(); ++it)
                    text += " " + *it + " ->";
                problems.push_back(text + " " + target);
            } else if (state[target] == kNew) {
                findCycles(map, target, state, path, problems);
            }
        }
    }
    path.pop_back();
    state[folder] = kDone;
}

// A layering is only a layering if no folder can reach itself, and a folder
// that may be included must have a row saying what it includes in turn.
void checkMap(Map& map) {
    Folders rowless;
    for (const auto& [folder, targets] : map.rows)
        for (const auto& target : targets)
            if (!map.rows.contains(target)) rowless.insert(target);
    for (const auto& folder : rowless)
        map.problems.push_back("map: " + folder + " is allowed but has no row");
    std::map<std::string, int> state;
    std::vector<std::string> path;
    for (const auto& [folder, targets] : map.rows)
        if (state[folder] == 0) findCycles(map, folder, state, path, map.problems);
}

// What the files of one folder may include besides their own folder, or why the folder is not covered.
struct Rule {
    Folders allowed;
    std::string testTree;  // tests/P under the test rule: its whole tree is allowed
    std::string problem;
};

Rule ruleFor(const Map& map, const std::string& folder, const std::string& mapName) {
    Rule rule;
    if (map.rows.contains(folder)) {
        rule.allowed = reach(map, folder);
        return rule;
    }
    if (map.testRule && folder.starts_with("tests/")) {
        // tests/framework/data/Prefabs holds data of the framework tests: the
        // longest prefix that names folders of the map is what it tests.
        for (std::string subject = folder.substr(6); !subject.empty();) {
            for (const auto& [mapped, targets] : map.rows) {
                if (!under(mapped, subject)) continue;
                rule.allowed.insert(mapped);
                rule.allowed.merge(reach(map, mapped));
            }
            if (!rule.allowed.empty()) {
                rule.testTree = "tests/" + subject;
                if (map.rows.contains(std::string(kTestSupport))) {
                    rule.allowed.emplace(kTestSupport);
                    rule.allowed.merge(reach(map, std::string(kTestSupport)));
                }
                return rule;
            }
            const auto slash = subject.rfind('/');
            subject.resize(slash == std::string::npos ? 0 : slash);
        }
        rule.problem = folder + ": tests no folder of the table of " + mapName + "; give it a row";
        return rule;
    }
    rule.problem = folder + ": not in the table of " + mapName + "; add it with what it may include";
    return rule;
}

// Whether a test folder's fixtures may be included under the rule: the test
// folder tests/Q whose tested folder (the longest prefix of Q that is a map
// folder) the rule allows.
bool isAllowedFixture(const Map& map, const Rule& rule, const std::string& target) {
    if (rule.testTree.empty() || !target.starts_with("tests/")) return false;
    for (std::string tested = target.substr(6); !tested.empty();) {
        if (map.rows.contains(tested)) return rule.allowed.contains(tested);
        const auto slash = tested.rfind('/');
        tested.resize(slash == std::string::npos ? 0 : slash);
    }
    return false;
}

std::optional<std::string> quotedInclude(std::string_view line) {
    auto at = line.find_first_not_of(" \t");
    if (at == std::string_view::npos || line[at] != '#') return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string_view::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string_view::npos || line[at] != '"') return std::nullopt;
    const auto close = line.find('"', at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return std::string(line.substr(at + 1, close - at - 1));
}

// Relative to root (or to the generated folder, whose layout is the tree's),
// or nothing when the include names no file inside either.
std::optional<fs::path> resolve(const fs::path& root, const fs::path& generated, const fs::path& fileDir,
                                const std::string& name) {
    for (const auto& base : {root / fileDir, root, root / "tests"}) {
        const auto candidate = (base / name).lexically_normal();
        const auto relative = candidate.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") continue;
        if (fs::is_regular_file(candidate)) return relative;
    }
    if (generated.empty()) return std::nullopt;
    const auto candidate = (generated / name).lexically_normal();
    const auto relative = candidate.lexically_relative(generated);
    if (relative.empty() || *relative.begin() == ".." || !fs::is_regular_file(candidate)) return std::nullopt;
    return relative;
}

std::string folderOf(const fs::path& relative) {
    const auto folder = relative.parent_path().generic_string();
    return folder.empty() ? "." : folder;
}

std::vector<fs::path> checkedFiles(const fs::path& root, const Folders& skip) {
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const auto relative = it->path().lexically_relative(root);
        if (it->is_directory()) {
            // build*/ only at the top, where build trees live; a source folder named builder/ deeper down is
            // checked.
            const auto name = relative.filename().string();
            const bool buildTree = !relative.has_parent_path() && name.starts_with("build");
            if (buildTree || name == ".git" || skip.contains(relative.generic_string()))
                it.disable_recursion_pending();
            continue;
        }
        const auto ext = relative.extension();
        if (it->is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp"))
            files.push_back(relative);
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct Report {
    std::string path;
    int line;
    std::string text;
    bool operator<(const Report& other) const {
        return std::tie(path, line) < std::tie(other.path, other.line);
    }
};

// The qx_library calls of a CMake file: target -> (folder, qx_ targets it links).
struct Library {
    std::string folder;
    std::vector<std::string> links;
};

std::map<std::string, Library> readLibraries(const fs::path& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::map<std::string, Library> libraries;
    for (auto at = text.find("qx_library("); at != std::string::npos; at = text.find("qx_library(", at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_'))
            continue;
        const auto open = at + std::string_view("qx_library(").size();
        const auto close = text.find(')', open);
        if (close == std::string::npos) break;
        std::vector<std::string> words;
        std::string word;
        for (char c : text.substr(open, close - open)) {
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (!word.empty()) words.push_back(std::move(word));
                word.clear();
            } else {
                word += c;
            }
        }
        if (!word.empty()) words.push_back(std::move(word));
        if (words.size() < 2 || words[0].starts_with("${")) continue;  // the function's own definition
        Library library{normalise(words[1]), {}};
        for (size_t i = 2; i < words.size(); ++i)
            if (words[i].starts_with("qx_")) library.links.push_back(words[i]);
        libraries[words[0]] = std::move(library);
    }
    return libraries;
}

void checkLibraries(const Map& map, const fs::path& cmake, const std::string& cmakeName,
                    std::vector<std::string>& problems) {
    const auto libraries = readLibraries(cmake);
    if (libraries.empty()) {
        problems.push_back(cmakeName + ": no qx_library call found");
        return;
    }
    for (const auto& [target, library] : libraries) {
        const auto row = map.rows.find(library.folder);
        if (row == map.rows.end()) {
            problems.push_back(cmakeName + ": " + target + " builds " + library.folder +
                               ", which has no row");
            continue;
        }
        Folders linked;
        for (const auto& link : library.links) {
            const auto dep = libraries.find(link);
            if (dep == libraries.end()) {
                problems.push_back(cmakeName + ": " + target + " links " + link +
                                   ", which is no folder's library; link the libraries its row names");
                continue;
            }
            linked.insert(dep->second.folder);
            if (!row->second.contains(dep->second.folder))
                problems.push_back(cmakeName + ": " + target + " links " + link + " (" + dep->second.folder +
                                   "), which the row of " + library.folder + " does not name");
        }
        for (const auto& folder : row->second)
            if (!linked.contains(folder))
                problems.push_back(cmakeName + ": " + target + " does not link the library of " + folder +
                                   ", which the row of " + library.folder + " names");
    }
}

int usage(std::string_view why) {
    std::cerr << "include_check: " << why
              << "\nusage: include_check --root <repo root> --map <architecture.md> [--cmake <file>] [--skip "
                 "<dir>]... [--generated <dir>]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) try {
    std::string rootArg, mapArg, cmakeArg, generatedArg;
    Folders skip;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) return usage(std::string(option) + " needs a value");
        const std::string value = argv[i + 1];
        if (option == "--root")
            rootArg = value;
        else if (option == "--map")
            mapArg = value;
        else if (option == "--cmake")
            cmakeArg = value;
        else if (option == "--generated")
            generatedArg = value;
        else if (option == "--skip")
            skip.insert(normalise(fs::path(value).lexically_normal().generic_string()));
        else
            return usage("unknown option " + std::string(option));
    }
    if (rootArg.empty() || mapArg.empty()) return usage("--root and --map are required");

    auto root = fs::absolute(rootArg).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();  // "/repo/" would not prefix "/repo/engine"
    if (!fs::is_directory(root)) return usage(rootArg + " is not a directory");
    // A generated folder that does not exist yet (nothing built) holds nothing.
    const fs::path generated =
        generatedArg.empty() ? fs::path() : fs::absolute(generatedArg).lexically_normal();
    auto map = readMap(mapArg);
    if (!map) {
        std::cerr << "include_check: " << mapArg
                  << " cannot be read or has no | folder | may include | table\n";
        return 2;
    }
    const auto mapInRoot = fs::absolute(mapArg).lexically_normal().lexically_relative(root);
    const std::string mapName =
        mapInRoot.empty() || *mapInRoot.begin() == ".." ? mapArg : mapInRoot.generic_string();
    checkMap(*map);
    if (!cmakeArg.empty()) {
        if (!fs::is_regular_file(cmakeArg)) return usage(cmakeArg + " is not a file");
        const auto cmakeInRoot = fs::absolute(cmakeArg).lexically_normal().lexically_relative(root);
        checkLibraries(*map, cmakeArg, cmakeInRoot.empty() ? cmakeArg : cmakeInRoot.generic_string(),
                       map->problems);
    }

    std::vector<Report> reports;
    std::map<std::string, Rule> rules;
    const auto files = checkedFiles(root, skip);
    int includes = 0;
    for (const auto& file : files) {
        const auto folder = folderOf(file);
        auto [entry, fresh] = rules.try_emplace(folder);
        if (fresh) {
            entry->second = ruleFor(*map, folder, mapName);
            if (!entry->second.problem.empty()) reports.push_back({folder, 0, entry->second.problem});
        }
        const Rule& rule = entry->second;
        std::ifstream in(root / file);
        int lineNo = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNo;
            const auto name = quotedInclude(line);
            if (!name) continue;
            ++includes;
            const auto where = file.generic_string() + ":" + std::to_string(lineNo) + ": ";
            const auto target = resolve(root, generated, file.parent_path(), *name);
            if (!target) {
                reports.push_back(
                    {file.generic_string(), lineNo,
                     where + "include \"" + *name + "\" does not resolve to a file of the tree"});
                continue;
            }
            const auto targetFolder = folderOf(*target);
            if (!rule.problem.empty() || targetFolder == folder || rule.allowed.contains(targetFolder) ||
                (!rule.testTree.empty() && under(targetFolder, rule.testTree)) ||
                isAllowedFixture(*map, rule, targetFolder))
                continue;
            reports.push_back({file.generic_string(), lineNo,
                               where + folder + " may not include \"" + *name + "\" (" + targetFolder + ")"});
        }
    }

    std::stable_sort(reports.begin(), reports.end());
    for (const auto& problem : map->problems) std::cout << problem << '\n';
    for (const auto& report : reports) std::cout << report.text << '\n';
    if (!map->problems.empty() || !reports.empty()) return 1;
    std::cout << "include check: " << files.size() << " files, " << includes << " includes, all follow "
              << mapName << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "include_check: " << error.what() << '\n';
    return 2;
}
