#pragma once
// A server in process: each protocol number has a handler that works on small databases kept as JSON in
// the preferences store and answers at once, inside the frame the queue hands the request over.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "Corvex/AES/AES.h"
#include "Corvex/Network/IVirtualDB.h"
#include "Corvex/Network/Protocol.h"
#include "Corvex/Network/Server.h"
#include "Engine/Core/TypeInfo.h"

namespace Engine {
class Preferences;
}

namespace Corvex {

class VirtualServer : public Server {
public:
    struct Data {
        std::string dbName;
        std::string dbData;
        TIDECREST_JSON_FIELDS(Data, dbName, dbData)
    };
    struct Datas {
        std::vector<Data> datas;
        TIDECREST_JSON_FIELDS(Datas, datas)
    };

    void initialize(const Crypt* crypt) override;
    void process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component* host, Callback callback) override;
    void setLazyDB(bool isLazy, bool isClear) override;
    bool isLazyDB() const { return m_isLazyDb; }

    void addProtocol(int type, std::unique_ptr<Protocol> protocol);
    Protocol* getProtocol(int type) const;

    // Loads and repairs the database under dbName, or creates and stores a new one.
    template <class T>
    void createDB(const std::string& dbName) {
        static_assert(std::is_base_of_v<IVirtualDB, T>, "databases derive from Corvex::IVirtualDB");
        if (hasPref(dbName)) {
            if (auto db = getDB<T>(dbName)) {
                db->checkMembers();
                return;
            }
            // A stored text that does not read is kept aside, never overwritten.
            keepDamaged(dbName);
        }
        T db{};
        db.initialize();
        setPrefs(db);
    }

    // Lazy mode: the cached record (read on first use); otherwise a fresh read on every call. nullptr when
    // nothing readable is stored.
    template <class T>
    std::shared_ptr<T> getDB(const std::string& dbName) {
        if (!m_isLazyDb) return getPref<T>(dbName);
        auto it = m_lazyDbs.find(dbName);
        if (it != m_lazyDbs.end()) return std::dynamic_pointer_cast<T>(it->second);
        auto db = getPref<T>(dbName);
        if (db) m_lazyDbs.emplace(dbName, db);
        return db;
    }

    template <class T>
    std::shared_ptr<T> getPref(const std::string& dbName) const {
        const std::string text = getPrefs(dbName);
        if (text.empty()) return nullptr;
        auto db = std::make_shared<T>();
        auto result = Engine::Json::readLenient(text, *db);
        if (!result) {
            Console::error("Failed getPref(), {0} : {1}", dbName, result.error);
            return nullptr;
        }
        return db;
    }

    // The raw text under dbName ("" when absent).
    virtual std::string getPrefs(const std::string& dbName) const;
    // Stores the record under its name and saves the store to disk at once.
    void setPrefs(const IVirtualDB& db);
    // Stores a raw text without saving to disk.
    virtual void setPrefs(const std::string& dbName, const std::string& text);
    bool hasPref(const std::string& dbName) const;

    void addUpdateDB(std::shared_ptr<IVirtualDB> db);
    void clearUpdateDB() { m_updateDbs.clear(); }
    void updateDB();
    void updateLazyDB(bool isClear);

    void outputDB(const std::string& dbName) const;
    void deleteDB(const std::string& dbName);

    // The AES text of every database named by E's members, in ascending order of their values.
    template <class E>
    std::string getAllDbData(const std::string& cryptIv, const std::string& cryptKey) const {
        Datas datas;
        for (const auto& name : Engine::enumNames<E>()) datas.datas.push_back({name, getPrefs(name)});
        return AES::Encode(Engine::Json::write(datas), cryptIv, cryptKey);
    }

    // Imports such a text. Only entries named by E's members are written (any other name is logged and
    // skipped, so an imported text cannot reach the store's other keys); the import is then flushed.
    template <class E>
    bool setAllDbData(const std::string& cryptData, const std::string& cryptIv, const std::string& cryptKey) {
        std::vector<std::string> names = Engine::enumNames<E>();
        return importDbData(cryptData, cryptIv, cryptKey, std::set<std::string>(names.begin(), names.end()));
    }

    // The store the databases live in (the shared one unless a test gives another).
    Engine::Preferences& prefs() const;
    void setPreferences(Engine::Preferences* prefs) { m_prefs = prefs; }

protected:
    void Dispose(bool disposing) override;
    virtual void createDBs() {}
    virtual void addProtocols() {}

private:
    bool importDbData(const std::string& cryptData, const std::string& cryptIv, const std::string& cryptKey,
                      const std::set<std::string>& allowed);
    void keepDamaged(const std::string& dbName);

    std::map<int, std::unique_ptr<Protocol>> m_protocols;
    std::map<std::string, std::shared_ptr<IVirtualDB>> m_updateDbs;
    bool m_isLazyDb = false;
    std::map<std::string, std::shared_ptr<IVirtualDB>> m_lazyDbs;
    Engine::Preferences* m_prefs = nullptr;
};

}  // namespace Corvex
