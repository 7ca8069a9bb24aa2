/*
 * Turns a JSON description of asset bundles into bundle files on disk. ParseDescription checks the
 * JSON and fills a Description; Build encodes the manifest bundle from its dependencies, then
 * reads, encodes and writes one bundle after another. All of that goes into a staging folder
 * beside the output, and renames swap it in at the end. Failures travel as false or an empty
 * optional, with the message in the caller's `error` string. EncodeBundle alone knows the byte
 * layout, and the manifest goes through it like any other bundle.
 */
#include "tools/bundle-pack/BundlePack.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "engine/io/Files.h"

namespace ProjectTools::BundlePack {

namespace {

namespace fs = std::filesystem;
using engine::AssetBundleManifest;
using engine::BundleFile;
using nlohmann::json;

// Shifting instead of copying memory gives the same bytes on any host. The width comes from the
// argument's type, so callers cast to fix the field size: a 32-bit 0x0102 becomes 02 01 00 00,
// while a 64-bit one takes eight bytes.
template <typename Unsigned>
void AddLittleEndian(std::string& out, Unsigned value) {
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A four-byte length, then the bytes with no terminator: "ab" becomes 02 00 00 00 61 62.
// EncodeBundle runs NameProblem on each name first, so the cast here sees a capped length.
void AddName(std::string& out, std::string_view name) {
    AddLittleEndian(out, static_cast<std::uint32_t>(name.size()));
    out += name;
}

// Why the name cannot be written as a bundle or asset name; empty when it can.
std::string NameProblem(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.size() > BundleFile::kMaxNameBytes) {
        return "has " + std::to_string(name.size()) + " bytes, more than " + std::to_string(BundleFile::kMaxNameBytes);
    }
    if (name.find('\0') != std::string_view::npos) return "holds a NUL byte";
    return {};
}

// A relative name with "/" separators that stays inside its folder: no
// empty, "." or ".." part, no backslash, not absolute.
bool IsConfinedName(std::string_view name) {
    // The empty test has to come first, because front() on an empty view is undefined.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is `<=` so that a trailing slash is caught: for "a/" the second round starts at 2,
    // equal to the size, and finds an empty part. For "a/b" the last part ends at 3, start becomes
    // 4 and the loop stops.
    while (start <= name.size()) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

std::string LowerCase(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char above 0x7f can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<EntryKind> KindOfName(std::string_view name) {
    // The transparent comparator lets find take a string_view without building a string. Matching
    // is exact, so "Image" is unknown. The manifest kind has no word here, so a description cannot
    // ask for it.
    static const std::map<std::string, EntryKind, std::less<>> kinds = {
        {"template", EntryKind::ObjectTemplate}, {"text", EntryKind::Text},   {"asset", EntryKind::TypedAsset},
        {"bytes", EntryKind::RawBytes},          {"image", EntryKind::Image},
    };
    const auto it = kinds.find(name);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

// What a refused step of the reader gives: false, or no description.
struct Refusal {
    // Not explicit, so that `return Fail(...)` works in functions returning bool as well as in
    // those returning an optional.
    operator bool() const { return false; }
    template <typename T>
    operator std::optional<T>() const {
        return std::nullopt;
    }
};

// Reads the description's JSON, one refusal at a time.
class DescriptionReader {
public:
    // Keeps a view and a reference, so both the source name and the error string must outlive the
    // reader.
    DescriptionReader(std::string_view source, std::string& error) : source_(source), error_(error) {}

    // The top-level "manifest" is required in both forms; the packed form then overwrites it with
    // its own. In the plain form a "packed" key is allowed but its content is not looked at.
    std::optional<Description> Read(const json& root, Form form) {
        if (!root.is_object()) return Fail("the description must be a JSON object");
        if (!OnlyKeys(root, {"manifest", "packed", "bundles"}, "the description")) return std::nullopt;
        Description out;
        if (!Name(root, "manifest", "the description", out.manifest)) return std::nullopt;
        // The default for each bundle of the set: zero in the plain form, the "packed" value in
        // the other.
        std::uint64_t leadingBytes = 0;
        if (form == Form::Packed) {
            const auto packed = root.find("packed");
            if (packed == root.end() || !packed->is_object())
                return Fail("the packed form needs a \"packed\" object with \"leadingBytes\" and \"manifest\"");
            if (!OnlyKeys(*packed, {"leadingBytes", "manifest"}, "\"packed\"") ||
                !Name(*packed, "manifest", "\"packed\"", out.manifest) ||
                !LeadingBytes(*packed, "\"packed\"", leadingBytes))
                return std::nullopt;
        }
        const auto bundles = root.find("bundles");
        if (bundles == root.end() || !bundles->is_array()) return Fail("the description needs a \"bundles\" array");
        if (bundles->size() > AssetBundleManifest::kMaxBundles) {
            return Fail(std::to_string(bundles->size()) + " bundles are more than " +
                        std::to_string(AssetBundleManifest::kMaxBundles));
        }
        // Starting with the manifest's name makes a bundle of that name count as a duplicate.
        // Names are compared as ReadBundle stored them, so the listed bundles "UI/Main" and
        // "ui/main" collide.
        std::set<std::string> files{out.manifest};
        for (const auto& item : *bundles) {
            Description::Bundle bundle;
            // Set before ReadBundle, which replaces it only if the bundle has "leadingBytes" of
            // its own.
            bundle.leadingBytes = leadingBytes;
            if (!ReadBundle(item, bundle)) return std::nullopt;
            if (!files.insert(bundle.file).second) {
                return Fail("the bundle file '" + bundle.file + "' is there twice (or is the manifest's name)");
            }
            out.bundles.push_back(std::move(bundle));
        }
        return out;
    }

private:
    bool ReadBundle(const json& item, Description::Bundle& bundle) {
        if (!item.is_object()) return Fail("every bundle must be a JSON object");
        std::string file;
        // Read before the unknown-key check so that every later message can name the bundle.
        if (!Name(item, "file", "a bundle", file)) return false;
        const std::string where = "bundle '" + file + "'";
        if (!OnlyKeys(item, {"file", "assets", "dependencies", "leadingBytes", "listed"}, where)) return false;
        // Must be settled before the file name and the dependencies, since both depend on it.
        if (const auto listed = item.find("listed"); listed != item.end()) {
            if (!listed->is_boolean()) return Fail(where + ": \"listed\" must be true or false");
            bundle.listed = listed->get<bool>();
        }
        // Listed names are keys in the manifest, and dependencies are lowered too, so "UI/Main"
        // named as a dependency matches the bundle stored as "ui/main".
        bundle.file = bundle.listed ? LowerCase(file) : file;
        // A bundle's own value counts in the plain form too, not just in the packed one.
        if (item.contains("leadingBytes") && !LeadingBytes(item, where, bundle.leadingBytes)) return false;

        const auto assets = item.find("assets");
        if (assets == item.end() || !assets->is_array()) return Fail(where + " needs an \"assets\" array");
        for (const auto& asset : *assets) {
            if (!asset.is_object()) return Fail(where + ": every asset must be a JSON object");
            if (!OnlyKeys(asset, {"name", "source", "kind"}, where + "'s assets")) return false;
            Description::Asset out;
            std::string source;
            // The asset name is only text written into the bundle, so it may have any shape
            // NameProblem accepts; the source becomes a path and must be confined. The name is
            // read first because the second message quotes it.
            if (!Text(asset, "name", where + "'s asset", out.name) ||
                !Name(asset, "source", where + "'s asset '" + out.name + "'", source))
                return false;
            out.source = source;
            out.kind = KindOfSource(out.source);
            if (const auto kind = asset.find("kind"); kind != asset.end()) {
                // A "kind" that is not a string gives nullopt here, and so gets the same refusal
                // as an unknown word.
                const auto named = kind->is_string() ? KindOfName(kind->get<std::string>()) : std::nullopt;
                if (!named) {
                    return Fail(where + "'s asset '" + out.name +
                                "': \"kind\" must be one of template, text, asset, bytes, image");
                }
                out.kind = *named;
            }
            bundle.assets.push_back(std::move(out));
        }

        if (const auto dependencies = item.find("dependencies"); dependencies != item.end()) {
            if (!dependencies->is_array()) return Fail(where + ": \"dependencies\" must be an array of names");
            // Build passes only listed bundles to the manifest, so these dependencies would be
            // lost. An empty array is still accepted.
            if (!bundle.listed && !dependencies->empty())
                return Fail(where + " is not listed in the manifest, so it can have no dependencies");
            for (const auto& dependency : *dependencies) {
                if (!dependency.is_string()) return Fail(where + ": \"dependencies\" must be an array of names");
                // Whether the named bundle exists is not checked here; that waits for
                // EncodeManifestBundle, which sees the whole set.
                bundle.dependencies.push_back(LowerCase(dependency.get<std::string>()));
            }
        }
        return true;
    }

    // Refusing unknown keys turns a misspelt optional key, such as "dependancies", into an error
    // instead of a silently ignored setting.
    bool OnlyKeys(const json& object, std::initializer_list<std::string_view> known, const std::string& where) {
        for (const auto& [key, value] : object.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end())
                return Fail(where + " has the unknown key \"" + key + "\"");
        }
        return true;
    }
    bool Text(const json& object, const char* key, const std::string& where, std::string& out) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string()) return Fail(where + " needs a \"" + key + "\" text");
        // Assigned before the check, so `out` holds the refused text when this returns false.
        out = it->get<std::string>();
        if (const std::string problem = NameProblem(out); !problem.empty())
            return Fail(where + ": \"" + key + "\" " + problem);
        return true;
    }
    // A text that is a confined relative name.
    bool Name(const json& object, const char* key, const std::string& where, std::string& out) {
        if (!Text(object, key, where, out)) return false;
        if (!IsConfinedName(out)) {
            return Fail(where + ": \"" + key + "\" '" + out +
                        "' must be a relative name with \"/\" separators that stays inside its folder");
        }
        return true;
    }
    bool LeadingBytes(const json& object, const std::string& where, std::uint64_t& out) {
        const auto it = object.find("leadingBytes");
        // The parser stores non-negative integers as unsigned, so -1, 1.0 and "4" are refused by
        // the type test, which must precede the get. 1048576 is the largest value accepted;
        // 1048577 is refused.
        if (it == object.end() || !it->is_number_unsigned() || it->get<std::uint64_t>() > kMaxLeadingBytes) {
            return Fail(where + ": \"leadingBytes\" must be a whole number from 0 to " +
                        std::to_string(kMaxLeadingBytes));
        }
        out = it->get<std::uint64_t>();
        return true;
    }

    Refusal Fail(const std::string& message) {
        error_ = std::string(source_) + ": " + message;
        return {};
    }

    std::string_view source_;
    std::string& error_;
};

// The bytes of one asset source; nothing, with `error` set, when it is not a
// readable file inside the assets folder, too big, or not JSON where JSON is due.
std::optional<std::string> ReadSource(const fs::path& assetsFolder, const Description::Asset& asset,
                                      const std::string& bundle, std::string& error) {
    const std::string where = "bundle '" + bundle + "', asset '" + asset.name + "'";
    // Resolve gives an empty path when it refuses the source, which is reported like a file that
    // is not there.
    const fs::path file = engine::Files::Resolve(assetsFolder, asset.source.generic_string(), "[bundle-pack]");
    if (file.empty() || !engine::Files::IsFile(file)) {
        error = where + ": no source file '" + asset.source.generic_string() + "' inside '" + assetsFolder.string() + "'";
        return std::nullopt;
    }
    std::error_code ec;
    // The size is asked for before reading, so an oversized file is never loaded. EncodeBundle
    // applies the same cap again to the bytes it is given.
    const auto size = fs::file_size(file, ec);
    if (ec || size > BundleFile::kMaxEntryBytes) {
        error = where + ": '" + file.string() + "' " +
                (ec ? "cannot be read" : "is bigger than " + std::to_string(BundleFile::kMaxEntryBytes) + " bytes");
        return std::nullopt;
    }
    const auto bytes = engine::Files::ReadBytes(file);
    if (!bytes) {
        error = where + ": '" + file.string() + "' cannot be read";
        return std::nullopt;
    }
    std::string data(bytes->begin(), bytes->end());
    // Tests only that the text parses, not what it holds. An empty file is not JSON, so it is
    // refused for these two kinds but accepted for the others.
    if ((asset.kind == EntryKind::ObjectTemplate || asset.kind == EntryKind::TypedAsset) &&
        !json::accept(data)) {
        error = where + ": '" + file.string() + "' is not JSON";
        return std::nullopt;
    }
    return data;
}

bool WriteFile(const fs::path& file, const std::string& bytes, std::string& error) {
    // The parent folders are made here because a bundle name such as "ui/main" needs a sub-folder
    // of the staging folder.
    if (!engine::Files::CreateFolders(file.parent_path()) || !engine::Files::WriteAtomic(file, bytes)) {
        error = "cannot write '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace

// Works in two passes: the first checks every asset and adds up the table's size, the second
// writes the table with final offsets. Data follows the table, so its offsets cannot be known
// until all names are counted.
std::optional<std::string> EncodeBundle(std::string_view bundleName, const std::vector<AssetData>& assets,
                                        std::string& error) {
    if (const std::string problem = NameProblem(bundleName); !problem.empty()) {
        error = "the bundle name '" + std::string(bundleName) + "' " + problem;
        return std::nullopt;
    }
    const std::string where = "bundle '" + std::string(bundleName) + "'";
    if (assets.size() > BundleFile::kMaxEntries) {
        error = where + ": " + std::to_string(assets.size()) + " assets are more than " +
                std::to_string(BundleFile::kMaxEntries);
        return std::nullopt;
    }
    // The views point into `assets`, which stays unchanged for the whole call.
    std::set<std::string_view> names;
    // Magic, version, name length, name, asset count. This sum and the one per asset below must
    // match the writes further down byte for byte, or every offset is wrong. With a magic of M
    // bytes, bundle "ui" and one asset "a", it is M+14 plus 22, so data starts at M+36.
    std::uint64_t tableEnd = BundleFile::kMagic.size() + 4 + 4 + bundleName.size() + 4;
    for (const auto& asset : assets) {
        if (const std::string problem = NameProblem(asset.name); !problem.empty()) {
            error = where + ": the asset name '" + asset.name + "' " + problem;
            return std::nullopt;
        }
        if (!names.insert(asset.name).second) {
            error = where + ": the asset name '" + asset.name + "' is there twice";
            return std::nullopt;
        }
        if (asset.data.size() > BundleFile::kMaxEntryBytes) {
            error = where + ": the asset '" + asset.name + "' is bigger than " +
                    std::to_string(BundleFile::kMaxEntryBytes) + " bytes";
            return std::nullopt;
        }
        // Name length, name, kind, offset, data size.
        tableEnd += 4 + asset.name.size() + 1 + 8 + 8;
    }

    std::string out(BundleFile::kMagic);
    // Counted as four bytes in tableEnd, so the constant's type must stay 32 bits wide.
    AddLittleEndian(out, BundleFile::kFormatVersion);
    AddName(out, bundleName);
    AddLittleEndian(out, static_cast<std::uint32_t>(assets.size()));
    // Offsets count from the bundle's first byte. If the table ends at T and the assets have 10, 0
    // and 5 bytes, they are T, T+10 and T+10: an empty asset shares its offset with the next one.
    std::uint64_t offset = tableEnd;
    for (const auto& asset : assets) {
        AddName(out, asset.name);
        out.push_back(static_cast<char>(asset.kind));
        AddLittleEndian(out, offset);
        AddLittleEndian(out, static_cast<std::uint64_t>(asset.data.size()));
        offset += asset.data.size();
    }
    // Must follow the same order as the table, since the offsets were summed in that order.
    for (const auto& asset : assets) out += asset.data;
    return out;
}

bool WriteBundleFile(const fs::path& file, std::string_view bundleName, const std::vector<AssetData>& assets,
                     std::uint64_t leadingBytes, std::string& error) {
    // Checked before the zeros are allocated. ParseDescription applies the same cap, but this
    // function can also be called directly.
    if (leadingBytes > kMaxLeadingBytes) {
        error = "bundle '" + std::string(bundleName) + "': " + std::to_string(leadingBytes) +
                " leading bytes are more than " + std::to_string(kMaxLeadingBytes);
        return false;
    }
    auto bytes = EncodeBundle(bundleName, assets, error);
    if (!bytes) return false;
    // The zeros go in front of the finished bundle and its offsets are not shifted, so a reader
    // has to add the leading bytes itself.
    return WriteFile(file, std::string(leadingBytes, '\0') + *bytes, error);
}

std::optional<std::string> EncodeManifestBundle(std::string_view manifestName,
                                                const AssetBundleManifest::DirectDependencies& dependencies,
                                                std::string& error) {
    // Comes before Make, whose result is used straight away below.
    if (const std::string why = AssetBundleManifest::CheckDependencies(dependencies); !why.empty()) {
        error = "the manifest '" + std::string(manifestName) + "': " + why;
        return std::nullopt;
    }
    const auto manifest = AssetBundleManifest::Make(std::string(AssetBundleManifest::kAssetName), dependencies,
                                                    manifestName);
    return EncodeBundle(manifestName,
                        {{std::string(AssetBundleManifest::kAssetName), EntryKind::Manifest, manifest->ToJson()}},
                        error);
}

EntryKind KindOfSource(const fs::path& source) {
    // Only the last extension counts, in any case: "Hero.PNG" is an image and "hero.asset.txt" is
    // text. A file named just ".json" has no extension in std::filesystem terms, so it gives raw
    // bytes.
    const std::string extension = LowerCase(source.extension().string());
    if (extension == ".asset") return EntryKind::TypedAsset;
    if (extension == ".json") return EntryKind::ObjectTemplate;
    if (extension == ".txt") return EntryKind::Text;
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return EntryKind::Image;
    return EntryKind::RawBytes;
}

std::optional<Description> ParseDescription(std::string_view text, std::string_view source, Form form,
                                            std::string& error) {
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = std::string(source) + ": not JSON";
        return std::nullopt;
    }
    return DescriptionReader(source, error).Read(root, form);
}

std::optional<Description> ReadDescription(const fs::path& file, Form form, std::string& error) {
    const auto text = engine::Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    // The temporary string behind the source view lives until the call returns, which is as long
    // as the reader needs it.
    return ParseDescription(*text, file.string(), form, error);
}

bool Build(const Description& description, const fs::path& assetsFolder, const fs::path& outputFolder,
           std::string& error) {
    // "out/Android/" is the folder "out/Android": its siblings must not land inside it.
    fs::path output = outputFolder.lexically_normal();
    if (!output.has_filename()) output = output.parent_path();
    std::error_code ec;
    // symlink_status looks at the link itself, so an output that is a symbolic link is refused
    // even when it points to a folder.
    if (fs::exists(fs::symlink_status(output, ec)) && !fs::is_directory(fs::symlink_status(output, ec))) {
        error = "the output '" + output.string() + "' is there and is no folder";
        return false;
    }
    // A sibling shares the output's parent, so the final step can be a rename. Leftovers of an
    // interrupted run are removed first, or their files would end up in the new output.
    const fs::path staging = output.string() + ".partial";
    if (!engine::Files::RemoveTree(staging) || !engine::Files::CreateFolders(staging)) {
        error = "cannot make the folder '" + staging.string() + "'";
        return false;
    }
    // Leaves `error` alone: whoever calls it has already set the message.
    const auto fail = [&staging] {
        engine::Files::RemoveTree(staging);
        return false;
    };

    AssetBundleManifest::DirectDependencies dependencies;
    for (const auto& bundle : description.bundles) {
        // Keyed by file name; ParseDescription refuses repeated names, so no entry overwrites
        // another.
        if (bundle.listed) dependencies[bundle.file] = bundle.dependencies;
    }
    // Built first, so a bad dependency ends the build before any asset is read.
    const auto manifest = EncodeManifestBundle(description.manifest, dependencies, error);
    if (!manifest || !WriteFile(staging / description.manifest, *manifest, error)) return fail();

    for (const auto& bundle : description.bundles) {
        // Lives for one round, so the sources of only one bundle are held in memory at a time.
        std::vector<AssetData> assets;
        for (const auto& asset : bundle.assets) {
            auto data = ReadSource(assetsFolder, asset, bundle.file, error);
            if (!data) return fail();
            assets.push_back({asset.name, asset.kind, std::move(*data)});
        }
        // The file name serves twice, as the path under the staging folder and as the name written
        // inside the bundle.
        if (!WriteBundleFile(staging / bundle.file, bundle.file, assets, bundle.leadingBytes, error)) return fail();
    }

    // The new output replaces the old one only once it is complete.
    const fs::path old = output.string() + ".old";
    // A folder cannot be renamed onto one that still has files in it, so an earlier ".old" has to
    // go first.
    if (!engine::Files::RemoveTree(old)) {
        error = "cannot remove '" + old.string() + "'";
        return fail();
    }
    // One error code runs through these three steps: a failure in any of them skips the renames
    // after it and lands in the block below.
    const bool hadOutput = fs::exists(output, ec);
    if (hadOutput) fs::rename(output, old, ec);
    if (!ec) fs::rename(staging, output, ec);
    if (ec) {
        error = "cannot move the built bundles to '" + output.string() + "': " + ec.message();
        std::error_code restoring;
        // Matters when the second rename failed: the old output has been moved away and goes back.
        // If the first one failed, the output is still in place and nothing is moved. The separate
        // error code keeps this step apart from the failure already reported.
        if (hadOutput && !fs::exists(output, restoring)) fs::rename(old, output, restoring);
        return fail();
    }
    // The result is not checked because the new output is already in place; a leftover ".old" is
    // dealt with by the next build.
    engine::Files::RemoveTree(old);
    return true;
}

}  // namespace ProjectTools::BundlePack
