#pragma once
// Holder of one stored record. Each record kind has its own holder class (UserInfoData holds
// UserInfoData::Data); the holder knows how to write and parse its record, so the store can move any
// record without knowing its kind.
#include <memory>
#include <string>
#include <string_view>

#include "Corvex/Serialize/SerializeData.h"
#include "Engine/Codec/JsonFields.h"

class DataSerializerData {
public:
    virtual ~DataSerializerData() = default;

    virtual void initialize() {}
    virtual void setData(std::shared_ptr<Corvex::SerializeData> data) { m_data = std::move(data); }
    virtual std::shared_ptr<Corvex::SerializeData> getData() const { return m_data; }

    // Compact JSON of the held record; "null" when the holder holds none.
    virtual std::string toJson() const = 0;
    // Parses a record of this holder's kind; the text null gives none. `out` changes only on success.
    virtual Engine::Json::ReadResult parse(std::string_view json, std::shared_ptr<Corvex::SerializeData>& out) const = 0;

protected:
    std::shared_ptr<Corvex::SerializeData> m_data;
};

// The holders' shared code; Self::Data is the record kind. The JSON bodies live in
// DataSerializerRecords.cpp, which instantiates them for every holder, so that record headers stay free of
// the JSON library.
template <class Self>
class DataSerializerDataOf : public DataSerializerData {
public:
    std::string toJson() const override;
    Engine::Json::ReadResult parse(std::string_view json, std::shared_ptr<Corvex::SerializeData>& out) const override;
};
