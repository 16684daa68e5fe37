/*
 * Answers requests by running the handler registered for the protocol number, then stores the
 * records that handler registered through addUpdateDB. Outside lazy mode a successful answer
 * writes those records before the callback runs, while a failed one discards them. In lazy mode
 * nothing is written per request; the cached records are stored when the mode is switched off. All
 * reads and writes go through prefs().
 */
#include "Corvex/Network/VirtualServer.h"

#include "Engine/Storage/Preferences.h"

namespace Corvex {

// The cipher pair is set first and the databases exist before the handlers are added, so both
// hooks can rely on what came before.
void VirtualServer::initialize(const Crypt* crypt) {
    setCrypt(crypt);
    createDBs();
    addProtocols();
}

Engine::Preferences& VirtualServer::prefs() const { return m_prefs ? *m_prefs : Engine::Preferences::shared(); }

void VirtualServer::addProtocol(int type, std::unique_ptr<Protocol> protocol) {
    // The first handler for a number stays; the new one is destroyed when this call returns.
    if (m_protocols.count(type)) {
        Console::error("Failed addProtocol(), {0} protocol exist", type);
        return;
    }
    m_protocols.emplace(type, std::move(protocol));
}

Protocol* VirtualServer::getProtocol(int type) const {
    auto it = m_protocols.find(type);
    return it == m_protocols.end() ? nullptr : it->second.get();
}

void VirtualServer::process(int protocolType, std::shared_ptr<C2S> packet, Engine::Component*, Callback callback) {
    Console::check(protocolType != 0, "protocolType is zero");
    Console::check(packet != nullptr, "packet is null");
    Console::check(static_cast<bool>(callback), "callback is null");
    Protocol* protocol = getProtocol(protocolType);
    if (!protocol) {
        Console::error("Failed VirtualServer.update(), {0} protocol don't exist", protocolType);
        return;
    }
    std::shared_ptr<S2C> response = protocol->process(std::move(packet));
    if (!response) {
        // A handler must answer; treat silence as a failed request so nothing half-done is written.
        Console::error("Failed VirtualServer.update(), {0} protocol gave no response", protocolType);
        clearUpdateDB();
        if (callback) callback(nullptr);
        return;
    }
    // An error answer still reaches the callback, but its pending records are dropped first, so
    // they are not saved along with the next successful request.
    if (response->error != 0) {
        clearUpdateDB();
        outputError(response->error);
    } else if (!m_isLazyDb) {
        updateDB();
    }
    if (Console::isActive(Console::eLevel::Debug)) Console::debug("Response {0}", response->toJson());
    if (callback) callback(std::move(response));
}

std::string VirtualServer::getPrefs(const std::string& dbName) const { return prefs().getString(dbName); }

bool VirtualServer::hasPref(const std::string& dbName) const { return prefs().hasKey(dbName); }

// Each record stored this way costs a save to disk, so updateDB with three records saves three
// times. The raw text overload leaves the flush to its caller, which lets an import save once.
void VirtualServer::setPrefs(const IVirtualDB& db) {
    prefs().setString(db.getName(), db.toPrettyJson());
    prefs().flush();
}

void VirtualServer::setPrefs(const std::string& dbName, const std::string& text) { prefs().setString(dbName, text); }

void VirtualServer::addUpdateDB(std::shared_ptr<IVirtualDB> db) {
    if (!db) return;
    m_updateDbs.emplace(db->getName(), std::move(db));  // a name already registered keeps its first record
}

void VirtualServer::updateDB() {
    for (auto& [name, db] : m_updateDbs) setPrefs(*db);
    m_updateDbs.clear();
}

void VirtualServer::setLazyDB(bool isLazy, bool isClear) {
    const bool wasLazy = m_isLazyDb;
    m_isLazyDb = isLazy;
    // Only the change from lazy to direct stores the cache, so isClear has no effect on the other
    // calls. Switching on while already on, or off while already off, writes nothing.
    if (wasLazy && !isLazy) updateLazyDB(isClear);
}

void VirtualServer::updateLazyDB(bool isClear) {
    for (auto& [name, db] : m_lazyDbs) {
        db->updateLazy();
        setPrefs(*db);
    }
    if (isClear) m_lazyDbs.clear();
}

void VirtualServer::outputDB(const std::string& dbName) const {
    if (hasPref(dbName)) Console::debug("{0} : {1}", dbName, getPrefs(dbName));
    else Console::warning("{0} is empty", dbName);
}

void VirtualServer::deleteDB(const std::string& dbName) {
    if (hasPref(dbName)) prefs().deleteKey(dbName);
    else Console::warning("{0} is empty", dbName);
}

bool VirtualServer::importDbData(const std::string& cryptData, const std::string& cryptIv,
                                 const std::string& cryptKey, const std::set<std::string>& allowed) {
    const std::string text = AES::Decode(cryptData, cryptIv, cryptKey);
    Datas datas;
    auto result = text.empty() ? Engine::Json::ReadResult{false, "the text does not decipher"}
                               : Engine::Json::readLenient(text, datas);
    if (!result) {
        Console::error("Failed setAllDbData(), {0}", result.error);
        return false;
    }
    // Unknown names are skipped without failing the import, so true means the text was read and
    // the store flushed, not that every entry was written. If a name appears twice, the later
    // entry wins.
    for (const Data& data : datas.datas) {
        if (!allowed.count(data.dbName)) {
            Console::error("Failed setAllDbData(), {0} is not a database", data.dbName);
            continue;
        }
        setPrefs(data.dbName, data.dbData);
    }
    return prefs().flush();
}

// Must run before createDB stores the new record, which replaces the text under dbName. The copy
// is not flushed here; the save that follows in createDB covers it.
void VirtualServer::keepDamaged(const std::string& dbName) {
    const std::string aside = dbName + ".damaged";
    Console::error("Failed createDB(), {0} does not read; kept as {1}", dbName, aside);
    prefs().setString(aside, getPrefs(dbName));
}

void VirtualServer::Dispose(bool disposing) {
    if (disposing) m_protocols.clear();
    Server::Dispose(disposing);
}

}  // namespace Corvex
