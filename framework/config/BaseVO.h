#pragma once
// Configuration tables: the row base BaseVO, the table model bases DataVOModel
// and BaseVOModel, and CollectionText for logging collections.
//
// A table is one singleton model (BaseVOModel<TSelf, TVO>::Instance()) whose
// rows are records of TVO, a class derived from BaseVO that adds one member per
// column, named as the JSON key, and lists its members for the JSON reader:
//
//     struct ItemVO : ZendricCore::BaseVO {
//         std::string name;
//         int price = 0;
//         ZC_JSON_DERIVED_RECORD(ItemVO, ZendricCore::BaseVO, name, price);
//     };
//     class ItemModel : public ZendricCore::BaseVOModel<ItemModel, ItemVO> {
//     public:
//         std::string DescName() const override { return "Item.xlsx"; }
//         std::string VOName() const override { return "ItemVO"; }
//         ZendricCore::ConfigIdentifyType IdentifyType() const override { return ZendricCore::ConfigIdentifyType::Client; }
//     };
//
// Parsing indexes the rows once, by id, and by key and static key when the
// table keeps those maps; every lookup is then one map or list access. When
// rows repeat an id, key or static key, the map holds the last such row and
// the row list holds them all. Lookups that miss give null.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/Random.h"
#include "framework/core/AppSetting.h"
#include "framework/config/ConfigMgr.h"
#include "framework/assets/JsonConfigParser.h"
#include "framework/core/LogUtil.h"
#include "framework/core/Singleton.h"
#include "framework/util/json/JsonRecord.h"
#include "framework/util/json/JsonValue.h"
#include "framework/util/text/StringFormat.h"

namespace ZendricCore {

// The JSON keys of the head columns every row may carry.
struct VOFieldNames {
    static constexpr const char* Id = "id";
    static constexpr const char* Key = "key";
    static constexpr const char* StaticKey = "staticKey";
    static constexpr const char* StaticValue = "staticValue";
};

class DataVOModel;

// The row base.
class BaseVO {
public:
    BaseVO() = default;
    explicit BaseVO(const std::shared_ptr<DataVOModel>& model) { SetDataVOModel(model); }
    virtual ~BaseVO() = default;
    BaseVO(const BaseVO&) = default;
    BaseVO& operator=(const BaseVO&) = default;
    BaseVO(BaseVO&&) = default;
    BaseVO& operator=(BaseVO&&) = default;

    // Sets the owning table unless `model` is null.
    void SetDataVOModel(const std::shared_ptr<DataVOModel>& model) {
        if (model) dataVOModel = model;
    }
    std::shared_ptr<DataVOModel> GetDataVOModel() const { return dataVOModel.lock(); }

    std::weak_ptr<DataVOModel> dataVOModel;  // the table that owns the row
    int index = 0;                           // position in the table's row list
    int id = 0;
    std::optional<std::string> key;        // tables with string keys
    std::optional<std::string> staticKey;  // name of a typed constant
    JsonValue staticValue;                 // that constant's value, any JSON

    static constexpr auto JsonFields = std::make_tuple(
        JsonField(VOFieldNames::Id, &BaseVO::id), JsonField(VOFieldNames::Key, &BaseVO::key),
        JsonField(VOFieldNames::StaticKey, &BaseVO::staticKey), JsonField(VOFieldNames::StaticValue, &BaseVO::staticValue));
};

// The table model base: what a table declares about itself.
class DataVOModel : public IVOModel, public std::enable_shared_from_this<DataVOModel> {
public:
    // The source sheet, for log lines.
    virtual std::string DescName() const = 0;
    // The file word of the table.
    virtual std::string FileName() const { return "Config"; }
    // The table name: its member in the file's root object.
    virtual std::string VOName() const = 0;
    virtual ConfigIdentifyType IdentifyType() const = 0;
    // The column names.
    virtual std::vector<std::string> HeadFields() const { return {}; }
    // Rows are also indexed by `key`.
    virtual bool HasStringKey() const { return false; }
    // Rows are also indexed by `staticKey`.
    virtual bool HasStaticField() const { return false; }
    // The raw text of each row is also kept by its "key" column.
    virtual bool IsFieldStringKeyDict() const { return false; }

    // The resource manager's release of one asset, handed a table's file path
    // when its group ends. Configuration files are read whole and kept by no
    // cache, so by default there is nothing to release.
    static inline std::function<void(const std::string&)> ReleaseAssetHook;
};

template <typename TSelf, typename TVO>
class BaseVOModel : public DataVOModel {
    static_assert(std::is_base_of_v<BaseVO, TVO>, "a table's rows derive from BaseVO");

public:
    using VOPtr = std::shared_ptr<TVO>;
    using TextRowMap = std::unordered_map<std::string, std::string>;

    static constexpr const char* DefaultFileName = "Config";
    static constexpr const char* DefaultVersion = "00000000000000";

    // The table's model, created on first use.
    static TSelf& Instance() { return *InstancePtr(); }
    static std::shared_ptr<TSelf> InstancePtr() { return InstanceSlot<TSelf>::GetOrCreate(); }
    static bool HasInstance() { return InstanceSlot<TSelf>::Has(); }

    // Loads and parses the table; the parse reports to ConfigMgr.
    void Init() override {
        LogUtil::LogFormat("[Config]Parse: {0} - {1}", VOName(), DescName());
        const bool local = IsLocal();
        configPath = local ? std::string("Data/Config/Local_") + DefaultFileName
                           : "Data/Config/Client_" + AppSetting::ClientConfigVersion;
        // The parser completes inside its constructor.
        JsonConfigParser parser(configPath, VOName(), local, [this](JsonConfigParser& p) { Parse(p); });
    }
    ConfigIdentifyType GetIdentifyType() const override { return IdentifyType(); }
    void ReleaseConfigAsset() override {
        if (ReleaseAssetHook) ReleaseAssetHook(configPath);
    }
    // Runs OnModelDispose, clears the instance slot (the next Instance() is a new,
    // empty model) and drops the rows and maps.
    void Dispose() override {
        OnModelDispose();
        InstanceSlot<TSelf>::Release(static_cast<const TSelf*>(this));
        voList.clear();
        voList.shrink_to_fit();
        voDict.reset();
        stringKeyDict.reset();
        staticKeyDict.reset();
        fieldKeyDict.reset();
        fieldList.clear();
        fieldList.shrink_to_fit();
    }

    // ---- lookups ----

    int Count() const { return static_cast<int>(voList.size()); }
    const std::vector<VOPtr>& GetVOList() const { return voList; }
    // The maps; null before the parse and when the table keeps no such map.
    const std::unordered_map<int, VOPtr>* GetVODict() const { return voDict ? &*voDict : nullptr; }
    const std::unordered_map<std::string, VOPtr>* GetStringKeyDict() const {
        return stringKeyDict ? &*stringKeyDict : nullptr;
    }
    const std::unordered_map<std::string, VOPtr>* GetStaticKeyDict() const {
        return staticKeyDict ? &*staticKeyDict : nullptr;
    }

    bool IsValidIndex(int index) const { return index >= 0 && index < Count(); }
    VOPtr GetVOByIndex(int index) const { return IsValidIndex(index) ? voList[static_cast<size_t>(index)] : nullptr; }
    // A row at a uniformly random position; null when the table is empty.
    VOPtr GetRandomVO() const {
        if (voList.empty()) return nullptr;
        return voList[static_cast<size_t>(engine::Random::Shared().Range(0, Count()))];
    }

    bool HasId(int id) const { return voDict && voDict->contains(id); }
    VOPtr GetVO(int id) const { return Find(voDict, id); }
    bool HasKey(const std::string& key) const { return stringKeyDict && stringKeyDict->contains(key); }
    VOPtr GetVO(const std::string& key) const { return Find(stringKeyDict, key); }
    bool HasStaticKey(const std::string& staticKey) const {
        return staticKeyDict && staticKeyDict->contains(staticKey);
    }
    VOPtr GetVOByStaticKey(const std::string& staticKey) const { return Find(staticKeyDict, staticKey); }
    // The constant's value; null when no row carries the static key.
    const JsonValue* GetStaticValue(const std::string& staticKey) const {
        const VOPtr vo = GetVOByStaticKey(staticKey);
        return vo ? &vo->staticValue : nullptr;
    }
    // The constant's value through its text form, as typed constants read it:
    // a text's characters, any other value's compact JSON (a number's digits,
    // an array's JSON text), "" for null; nothing when no row carries the key.
    std::optional<std::string> GetStaticValueText(const std::string& staticKey) const {
        const JsonValue* value = GetStaticValue(staticKey);
        if (!value) return std::nullopt;
        if (const auto text = value->GetString()) return std::string(*text);
        if (!value->exists() || value->IsNull()) return std::string();
        return value->Dump();
    }

    // The first and last row; null on an empty table.
    VOPtr GetFirstVO() const { return voList.empty() ? nullptr : voList.front(); }
    VOPtr GetLastVO() const { return voList.empty() ? nullptr : voList.back(); }
    // `index` and `id` of the first and last row; -1 on an empty table.
    int GetFirstIndex() const { return voList.empty() ? -1 : voList.front()->index; }
    int GetLastIndex() const { return voList.empty() ? -1 : voList.back()->index; }
    int GetFirstId() const { return voList.empty() ? -1 : voList.front()->id; }
    int GetLastId() const { return voList.empty() ? -1 : voList.back()->id; }

    // The text of a column in the raw row with that key (tables that keep raw
    // rows); null, after an error line, when the row or the column is missing.
    const std::string* GetValueByFieldKey(const std::string& key, const std::string& fieldKey) const {
        if (fieldKeyDict) {
            if (auto row = fieldKeyDict->find(key); row != fieldKeyDict->end()) {
                if (auto cell = row->second.find(fieldKey); cell != row->second.end()) return &cell->second;
            }
        }
        LogUtil::LogErrorFormat("[Config]GetValueByFieldKey Error: {0} Without this key: {1} fieldKey: {2}", VOName(),
                                key, fieldKey);
        return nullptr;
    }
    // The column names of the widest keyed raw row, in its order.
    const std::vector<std::string>& GetFieldList() const { return fieldList; }

    bool IsLocal() const { return IdentifyType() == ConfigIdentifyType::Local; }
    const std::string& ConfigPath() const { return configPath; }

protected:
    // A new row of the table's row class bound to this model.
    virtual VOPtr MakeVO() {
        auto vo = std::make_shared<TVO>();
        vo->SetDataVOModel(weak_from_this().lock());
        return vo;
    }
    // After every parse: tables with typed constants copy them out of staticKeyDict.
    virtual void InitVOStaticField() {}
    // After the parse is complete.
    virtual void OnParseComplete() {}
    // At the start of Dispose.
    virtual void OnModelDispose() {}

    // The parser's completion: reads and indexes the rows, runs the hooks and
    // reports to ConfigMgr. Nothing of the table changes when the parse fails.
    void Parse(JsonConfigParser& parser) {
        if (parser.IsFailed()) return ReportFailed();
        std::optional<std::vector<VOPtr>> rows = parser.template ParseList<TVO>();
        if (!rows) return ReportFailed();

        std::optional<std::unordered_map<std::string, TextRowMap>> rawRows;
        std::vector<std::string> rawFields;
        if (IsFieldStringKeyDict() && !ReadTextRows(parser, rawRows, rawFields)) return ReportFailed();

        const std::shared_ptr<DataVOModel> self = weak_from_this().lock();
        std::unordered_map<int, VOPtr> byId;
        std::optional<std::unordered_map<std::string, VOPtr>> byKey;
        std::optional<std::unordered_map<std::string, VOPtr>> byStaticKey;
        if (HasStringKey()) byKey.emplace();
        if (HasStaticField()) byStaticKey.emplace();
        byId.reserve(rows->size());
        for (size_t i = 0; i < rows->size(); ++i) {
            const VOPtr& vo = (*rows)[i];
            vo->SetDataVOModel(self);
            vo->index = static_cast<int>(i);
            byId.insert_or_assign(vo->id, vo);
            if (byKey && vo->key) byKey->insert_or_assign(*vo->key, vo);
            if (byStaticKey && vo->staticKey) byStaticKey->insert_or_assign(*vo->staticKey, vo);
        }

        voList = std::move(*rows);
        voDict = std::move(byId);
        stringKeyDict = std::move(byKey);
        staticKeyDict = std::move(byStaticKey);
        if (rawRows) {
            fieldKeyDict = std::move(rawRows);
            fieldList = std::move(rawFields);
        }

        InitVOStaticField();
        LogUtil::LogFormat("[Config]Parse Complete: {0} - {1}, Data Count: {2}", VOName(), DescName(), Count());
        OnParserDone();
    }

    // The end of a parse that stored the rows: the table's own hook, then the
    // count of its group in ConfigMgr.
    void OnParserDone() {
        OnParseComplete();
        if (IsLocal()) {
            ConfigMgr::Instance().OnLocalConfigParsed();
        } else {
            ConfigMgr::Instance().OnClientConfigParsed();
        }
    }

    std::string configPath;
    std::vector<VOPtr> voList;
    std::optional<std::unordered_map<int, VOPtr>> voDict;
    std::optional<std::unordered_map<std::string, VOPtr>> stringKeyDict;
    std::optional<std::unordered_map<std::string, VOPtr>> staticKeyDict;
    std::optional<std::unordered_map<std::string, TextRowMap>> fieldKeyDict;
    std::vector<std::string> fieldList;

private:
    template <typename Map, typename K>
    static VOPtr Find(const std::optional<Map>& map, const K& key) {
        if (!map) return nullptr;
        auto it = map->find(key);
        return it == map->end() ? nullptr : it->second;
    }

    // The raw rows by their "key" column (rows without one are skipped; a key
    // seen twice fails the parse) and the columns of the widest keyed row (the
    // first of several equally wide).
    bool ReadTextRows(JsonConfigParser& parser, std::optional<std::unordered_map<std::string, TextRowMap>>& out,
                      std::vector<std::string>& fields) {
        std::optional<std::vector<JsonConfigParser::TextRow>> rows = parser.ParseTextRows();
        if (!rows) return false;
        std::unordered_map<std::string, TextRowMap> byKey;
        size_t widest = 0;
        bool anyKeyed = false;
        for (const auto& row : *rows) {
            const auto keyCell =
                std::find_if(row.begin(), row.end(), [](const auto& cell) { return cell.first == VOFieldNames::Key; });
            if (keyCell == row.end()) continue;
            if (byKey.contains(keyCell->second)) {
                parser.ReportFailure(StringFormat("key \"{0}\" appears in two rows", keyCell->second));
                return false;
            }
            if (!anyKeyed || row.size() > widest) {
                anyKeyed = true;
                widest = row.size();
                fields.clear();
                for (const auto& cell : row) fields.push_back(cell.first);
            }
            TextRowMap cells;
            for (const auto& [name, text] : row) cells.insert_or_assign(name, text);
            byKey.emplace(keyCell->second, std::move(cells));
        }
        out = std::move(byKey);
        return true;
    }

    void ReportFailed() {
        if (IsLocal()) {
            ConfigMgr::Instance().OnLocalConfigFailed(VOName());
        } else {
            ConfigMgr::Instance().OnClientConfigFailed(VOName());
        }
    }
};

// Text forms of collections for log lines: "{a, b}" and "{k:v, k2:v2}", or
// "null" for no collection.
class CollectionText {
public:
    CollectionText() = delete;

    template <typename Range>
    static std::string ArrayText(const Range& array) {
        std::string out = "{";
        bool first = true;
        for (const auto& e : array) {
            if (!first) out += ", ";
            first = false;
            out += ToText(e);
        }
        out += "}";
        return out;
    }
    template <typename Range>
    static std::string ArrayText(const Range* array) {
        return array ? ArrayText(*array) : std::string("null");
    }
    static std::string ArrayText(std::nullptr_t) { return "null"; }

    template <typename Map>
    static std::string DictText(const Map& dict) {
        std::string out = "{";
        bool first = true;
        for (const auto& [k, v] : dict) {
            if (!first) out += ", ";
            first = false;
            out += ToText(k);
            out += ":";
            out += ToText(v);
        }
        out += "}";
        return out;
    }
    template <typename Map>
    static std::string DictText(const Map* dict) {
        return dict ? DictText(*dict) : std::string("null");
    }
    static std::string DictText(std::nullptr_t) { return "null"; }
};

}  // namespace ZendricCore
