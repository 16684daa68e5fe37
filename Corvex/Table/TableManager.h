#pragma once
// Holds every loaded table under an integer key. The concrete manager (a plain singleton) loads its tables
// in load(); afterwards rows are read by (key, id). A key that was never loaded throws KeyNotFoundError.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "Corvex/Debug/Console.h"
#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Corvex/Table/ITable.h"
#include "Corvex/Table/TableErrors.h"
#include "Corvex/Table/TableRow.h"

namespace Corvex {

template <class T>
class TableManager : public NonMonoSingleton<T> {
public:
    using LoadingCallback = std::function<void()>;

    // Keeps the callback (may be empty) and runs load().
    virtual void initialize(LoadingCallback loadingCallback) {
        m_loadingCallback = std::move(loadingCallback);
        load();
    }

    // The table under key as a B (nullptr when it is another class).
    template <class B>
    B* getTable(int key) const {
        return dynamic_cast<B*>(&table(key));
    }
    template <class B, class K>
        requires std::is_enum_v<K>
    B* getTable(K key) const {
        return getTable<B>(static_cast<int>(key));
    }

    // Asserts a non-zero id ("row {0}") and still looks it up.
    template <class R>
    const R* getRow(int key, int row) const {
        Console::check(row != 0, "row {0}", row);
        const TableRow* found = table(key).getRow(row);
        return found ? dynamic_cast<const R*>(found) : nullptr;
    }
    template <class R, class K, class I>
        requires std::is_enum_v<K>
    const R* getRow(K key, I row) const {
        return getRow<R>(static_cast<int>(key), static_cast<int>(row));
    }

    bool existRow(int key, int row) const { return table(key).existRow(row); }
    int getRowCount(int key) const { return table(key).rowCount(); }
    template <class K>
        requires std::is_enum_v<K>
    bool existRow(K key, int row) const {
        return existRow(static_cast<int>(key), row);
    }
    template <class K>
        requires std::is_enum_v<K>
    int getRowCount(K key) const {
        return getRowCount(static_cast<int>(key));
    }
    int tableCount() const { return static_cast<int>(m_tables.size()); }

protected:
    virtual void load() {}

    // Loads a B and registers it under key, then runs the callback. A failing load throws and registers nothing.
    template <class B>
    void load(int key, const std::string& filePath, const std::string& cryptoIv, const std::string& cryptoKey) {
        auto table = std::make_unique<B>();
        table->load(filePath, cryptoIv, cryptoKey);
        add(key, std::move(table));
    }
    // Over frames: the table registers (and the callback runs) once its own load completed; a table whose load
    // failed is not registered.
    template <class B>
    Engine::AsyncOperation loadAsync(int key, const std::string& filePath, const std::string& cryptoIv,
                                     const std::string& cryptoKey) {
        auto table = std::make_shared<B>();
        Engine::AsyncOperation op = table->loadAsync(filePath, cryptoIv, cryptoKey);
        op.onCompleted([this, key, table](const Engine::AsyncOperation&) {
            if (table->loadFailed()) return;
            try {
                add(key, table);
            } catch (const std::exception& e) {
                Console::exception(e);
            }
        });
        return op;
    }
    // Settings-asset form.
    template <class B, class R, class V>
    void load(int key, const std::string& filePath) {
        auto table = std::make_unique<B>();
        table->template load<R, V>(filePath);
        add(key, std::move(table));
    }

    template <class B, class R, class V>
    Engine::AsyncOperation loadAsync(int key, const std::string& filePath) {
        auto table = std::make_shared<B>();
        Engine::AsyncOperation op = table->template loadAsync<R, V>(filePath);
        op.onCompleted([this, key, table](const Engine::AsyncOperation&) {
            if (table->loadFailed()) return;
            try {
                add(key, table);
            } catch (const std::exception& e) {
                Console::exception(e);
            }
        });
        return op;
    }

    // Registers a table already filled (a second table under one key throws DuplicateKeyError).
    void add(int key, std::shared_ptr<ITable> table) {
        if (m_tables.count(key)) throw DuplicateKeyError(key);
        m_tables.emplace(key, std::move(table));
        if (m_loadingCallback) m_loadingCallback();
    }

    ITable& table(int key) const {
        auto it = m_tables.find(key);
        if (it == m_tables.end()) throw KeyNotFoundError("Failed getTable(), " + std::to_string(key) + " is not found");
        return *it->second;
    }

    std::map<int, std::shared_ptr<ITable>> m_tables;
    LoadingCallback m_loadingCallback;
};

}  // namespace Corvex
