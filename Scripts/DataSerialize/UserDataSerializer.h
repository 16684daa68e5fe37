#pragma once
// The save store of the player modules: a DataSerializer addressed by eUserDataKey, with the whole-state
// forms: the cloud blob (every record but the buff record) and the restore record and its merge.
// Serializers are short-lived: make one, read or write through it, drop it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/DataSerialize/CloudData.h"
#include "Scripts/DataSerialize/DataSerializer.h"
#include "Scripts/DataSerialize/RestoreData.h"
#include "Scripts/DataSerialize/eUserDataKey.h"

class UserDataSerializer : public DataSerializer {
public:
    using DataSerializer::DataSerializer;
    using DataSerializer::getData;
    using DataSerializer::readData;
    using DataSerializer::setData;
    using DataSerializer::writeData;

    template <class THolder>
    std::shared_ptr<typename THolder::Data> getData(eUserDataKey key) const {
        return DataSerializer::getData<THolder>(std::string(UserDataKeys::name(key)));
    }
    template <class THolder>
    bool setData(eUserDataKey key, std::shared_ptr<typename THolder::Data> data) {
        return DataSerializer::setData<THolder>(std::string(UserDataKeys::name(key)), std::move(data));
    }
    // Any record kind: the held record of the key, or none.
    std::shared_ptr<Corvex::SerializeData> getData(eUserDataKey key) const;
    // Puts a record (or none) under the key and writes it; the record must be of the key's kind.
    bool setData(eUserDataKey key, std::shared_ptr<Corvex::SerializeData> data);
    bool readData(eUserDataKey key);
    bool writeData(eUserDataKey key);

    // Every key in read order. False when any stored record could not be read; the others still load.
    bool readAllData();
    bool writeAllData();

    // True when the store has none of the 34 keys.
    static bool isDataEmpty();
    static bool isDataEmpty(const Engine::Preferences& preferences);

    CloudData buildCloudData() const;
    std::string serializeCloudData() const;
    std::string getParseCloudDataToString() const;
    // The UTF-8 bytes of the encrypted cloud text.
    std::vector<uint8_t> getParseCloudDataToByte() const;

    // Apply a cloud blob (bytes) or its plain JSON text to every key but Buff, writing each. These throw
    // std::runtime_error when the blob cannot be decrypted or parsed; keys written before stay written.
    void setParseCloudData(const std::vector<uint8_t>& bytes);
    void setParseCloudData(std::string_view json);
    void deserializeCloudData(std::string_view json);

    // Apply a restore record: every record it carries is set and written; records it lacks are left alone.
    void setRestoreData(std::string_view json);
    void setRestoreData(const RestoreData& restoreData);

    // The JSON text of the merge of a stored restore record with the held records.
    std::string getRestoreData(std::string_view json) const;
    RestoreData getCompareRestoreData(const std::optional<RestoreData>& restoreData) const;

private:
    template <class THolder>
    void take(std::optional<typename THolder::Data>& field, eUserDataKey key) const;
    template <class THolder>
    void put(const std::optional<typename THolder::Data>& field, eUserDataKey key);
    static RestoreData parseRestore(std::string_view json);
};
