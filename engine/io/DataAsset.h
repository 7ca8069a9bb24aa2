#pragma once
// A data asset: named, typed data stored as an asset file of type "DataAsset";
// its fields are read with the FieldReader of the file.

#include <string>

#include "engine/io/AssetTypes.h"

namespace engine {

class DataAsset : public Asset {
public:
    DataAsset(std::string name, FieldReader fields) : name_(std::move(name)), fields_(std::move(fields)) {}
    ~DataAsset() override;

    static constexpr const char* TypeName = "DataAsset";

    const std::string& name() const override { return name_; }
    const FieldReader& fields() const { return fields_; }

private:
    std::string name_;
    FieldReader fields_;
};

}  // namespace engine
