#pragma once
// A small keyed store of record holders over the preferences store. Every write encrypts the record's
// JSON with the save key pair, stores it and flushes at once; every read of a stored key writes it back.
// A key may be absent, or present with an empty holder. Disposing never touches the preferences store.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Scripts/Constant/GameCipherKey.h"
#include "Scripts/DataSerialize/DataSerializerData.h"

namespace Engine {
class Preferences;
}

class DataSerializer {
public:
    using HolderFactory = std::function<std::unique_ptr<DataSerializerData>()>;

    // Bound to the running game's preferences store and cipher pair unless given others.
    DataSerializer();
    DataSerializer(Engine::Preferences& preferences, CipherKeyPair keys);
    virtual ~DataSerializer();
    DataSerializer(const DataSerializer&) = delete;
    DataSerializer& operator=(const DataSerializer&) = delete;

    // The held record of the holder's kind, or none. Never touches the preferences store.
    template <class THolder>
    std::shared_ptr<typename THolder::Data> getData(const std::string& key) const {
        return std::dynamic_pointer_cast<typename THolder::Data>(getRecord(key));
    }
    // Puts the record under the key and writes it. False when the write failed (logged).
    template <class THolder>
    bool setData(const std::string& key, std::shared_ptr<typename THolder::Data> data) {
        return setRecord(key, std::move(data), factoryOf<THolder>());
    }
    template <class THolder>
    void checkData(const std::string& key) {
        checkHolder(key, factoryOf<THolder>());
    }
    template <class THolder>
    void createData(const std::string& key) {
        createHolder(key, factoryOf<THolder>());
    }
    // Loads the stored key into its holder and writes it straight back. False when the stored text could
    // not be read (logged); the holder is then left as it was.
    template <class THolder>
    bool readData(const std::string& key) {
        return readRecord(key, factoryOf<THolder>());
    }
    // Writes the held record of the key (the text null when there is none) and flushes.
    bool writeData(const std::string& key);

    // Any record kind, through its holder's factory.
    std::shared_ptr<Corvex::SerializeData> getRecord(const std::string& key) const;
    bool setRecord(const std::string& key, std::shared_ptr<Corvex::SerializeData> data, const HolderFactory& factory);
    void checkHolder(const std::string& key, const HolderFactory& factory);
    void createHolder(const std::string& key, const HolderFactory& factory);
    bool readRecord(const std::string& key, const HolderFactory& factory);

    bool hasHolder(const std::string& key) const;
    size_t holderCount() const { return m_serializeDatas.size(); }

    void Dispose();

    Engine::Preferences& preferences() const { return m_preferences; }
    const CipherKeyPair& keys() const { return m_keys; }

    // Decrypts a stored text into the record's JSON; none (with `error` set) when it is not a record text.
    static std::optional<std::string> decryptStored(const std::string& stored, const CipherKeyPair& keys,
                                                    std::string& error);

private:
    template <class THolder>
    static HolderFactory factoryOf() {
        return [] { return std::make_unique<THolder>(); };
    }

    Engine::Preferences& m_preferences;
    CipherKeyPair m_keys;
    std::map<std::string, std::unique_ptr<DataSerializerData>, std::less<>> m_serializeDatas;
};
