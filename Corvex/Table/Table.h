#pragma once
// A read-only data table: rows of T keyed by id, kept in source order. Filled by one load of a JSON array
// (optionally AES text) whose members must all be fields of T; a broken text leaves the table empty with one
// error line, a duplicate id throws DuplicateKeyError and skips loadDone. The reading of rows lives in
// Corvex/Table/TableRead.h, which one .cpp includes to instantiate the tables (`template class Table<Row>;`),
// so row headers stay free of the JSON library.
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Corvex/AES/AES.h"
#include "Corvex/Debug/Console.h"
#include "Corvex/Table/ITable.h"
#include "Corvex/Table/TableErrors.h"
#include "Corvex/Table/TableRow.h"
#include "Corvex/Table/TableRowAsset.h"
#include "Corvex/Table/TableSource.h"
#include "Engine/Core/Random.h"

namespace Corvex {

namespace detail {
// Demangled dynamic type name, for messages.
std::string dynamicTypeName(const std::type_info& info);
}  // namespace detail

template <class T>
class Table : public ITable {
    static_assert(std::is_base_of_v<TableRow, T>, "rows derive from TableRow");

public:
    using Row = T;

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void load(const std::string& filePath, const std::string& cryptoIv, const std::string& cryptoKey) override {
        Console::check(!filePath.empty(), "filePath is empty");
        auto text = TableSource::loadText(filePath);
        Console::check(text.has_value(), "Failed load table, not found {0}", filePath);
        if (!text) {
            m_loadFailed = true;
            throw TableNotFoundError("Failed load table, not found " + filePath);
        }
        try {
            loadText(*text, cryptoIv, cryptoKey);
        } catch (...) {
            m_loadFailed = true;
            throw;
        }
    }

    Engine::AsyncOperation loadAsync(const std::string& filePath, const std::string& cryptoIv,
                                     const std::string& cryptoKey) override {
        Console::check(!filePath.empty(), "filePath is empty");
        auto request = TableSource::loadTextAsync(filePath);
        request.onCompleted([this, filePath, cryptoIv, cryptoKey](const Engine::AsyncOperation& op) {
            auto asset = std::static_pointer_cast<Engine::TextAsset>(op.result());
            Console::check(asset != nullptr, "Failed load table, not found {0}", filePath);
            if (!asset) {
                m_loadFailed = true;
                return;
            }
            try {
                loadText(asset->text, cryptoIv, cryptoKey);
            } catch (const std::exception& e) {
                m_loadFailed = true;
                Console::exception(e);
            }
        });
        return request;
    }
    bool loadFailed() const override { return m_loadFailed; }

    // The load of a text in hand (what load does after reading the resource).
    void loadText(std::string text, const std::string& cryptoIv, const std::string& cryptoKey) {
        if (!cryptoIv.empty() && !cryptoKey.empty()) text = AES::Decode(text, cryptoIv, cryptoKey);
        for (auto& row : parseRows(text)) {
            // Through the base, so a row class overriding one form still has the other.
            static_cast<TableRow&>(row).initialize();
            addRow(std::move(row));
        }
        loadDone();
    }

    // Settings-asset form: R is a TableAsset<V> read as JSON from the resource at filePath.
    template <class R, class V>
    void load(const std::string& filePath) {
        Console::check(!filePath.empty(), "filePath is empty");
        if (!loadAsset<R, V>(TableSource::loadText(filePath), filePath))
            throw TableNotFoundError("Failed load table, not found " + filePath);
    }
    template <class R, class V>
    Engine::AsyncOperation loadAsync(const std::string& filePath) {
        Console::check(!filePath.empty(), "filePath is empty");
        auto request = TableSource::loadTextAsync(filePath);
        request.onCompleted([this, filePath](const Engine::AsyncOperation& op) {
            auto asset = std::static_pointer_cast<Engine::TextAsset>(op.result());
            try {
                loadAsset<R, V>(asset ? std::optional<std::string>(asset->text) : std::nullopt, filePath);
            } catch (const std::exception& e) {
                m_loadFailed = true;
                Console::exception(e);
            }
        });
        return request;
    }

    const T* getRow(int row) const override {
        auto it = m_index.find(row);
        if (it == m_index.end()) {
            Console::error("Failed {0} getRow(), {1} is not found", tableTypeName(), row);
            return nullptr;
        }
        return &m_rows[it->second];
    }

    // The row as an R; none when absent or not an R.
    template <class R>
    const R* getRow(int row) const {
        auto it = m_index.find(row);
        if (it == m_index.end()) {
            Console::error("Failed getRow(), {0} is not found", row);
            return nullptr;
        }
        return dynamic_cast<const R*>(static_cast<const TableRow*>(&m_rows[it->second]));
    }

    bool existRow(int row) const override { return m_index.count(row) != 0; }
    int rowCount() const override { return static_cast<int>(m_rows.size()); }

    std::vector<int> getIds() const {
        std::vector<int> ids;
        ids.reserve(m_rows.size());
        for (const auto& row : m_rows) ids.push_back(row.id);
        return ids;
    }
    std::vector<int> getSortIds() const override {
        auto ids = getIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Source order backwards (not sorted).
    std::vector<int> getReverseIds() const {
        auto ids = getIds();
        std::reverse(ids.begin(), ids.end());
        return ids;
    }
    // 0 for an empty table.
    int getRandId() const {
        if (m_rows.empty()) return 0;
        int index = Engine::Random::range(0, static_cast<int>(m_rows.size()));
        return m_rows[static_cast<size_t>(index)].id;
    }

    // Rows in source order.
    const std::deque<T>& rows() const { return m_rows; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

    void forEachRow(const std::function<void(int, const TableRow&)>& callback) const override {
        for (const auto& row : m_rows) callback(row.id, row);
    }

    // callback(id, row as R or nullptr).
    template <class R = T, class F>
    void forEach(F&& callback) const {
        for (const auto& row : m_rows) callback(row.id, as<R>(row));
    }

    template <class R = T, class F>
    const R* findRow(F&& predicate) const {
        for (const auto& row : m_rows) {
            const R* r = as<R>(row);
            if (predicate(r)) return r;
        }
        return nullptr;
    }
    template <class R = T, class F>
    const R* findRowLinq(F&& predicate) const {
        return findRow<R>(std::forward<F>(predicate));
    }
    template <class R = T, class F>
    std::vector<const R*> findRowsLinq(F&& predicate) const {
        std::vector<const R*> found;
        for (const auto& row : m_rows) {
            const R* r = as<R>(row);
            if (predicate(r)) found.push_back(r);
        }
        return found;
    }

    std::string rowTypeName() const override { return detail::dynamicTypeName(typeid(T)); }
    std::string tableTypeName() const { return detail::dynamicTypeName(typeid(*this)); }

protected:
    // Runs once after every row of a load is in; tables that index their rows override it.
    virtual void loadDone() {}

    std::deque<T> m_rows;

private:
    template <class R>
    static const R* as(const T& row) {
        if constexpr (std::is_base_of_v<R, T>) return &row;
        else return dynamic_cast<const R*>(static_cast<const TableRow*>(&row));
    }

    // Reading rows needs the JSON library; Corvex/Table/TableRead.h defines these two.
    std::vector<T> parseRows(const std::string& text) const;
    // False (after the assertion) when the asset is not there or is not an asset of R.
    template <class R, class V>
    bool loadAsset(const std::optional<std::string>& text, const std::string& filePath);

    void addRow(T&& row) {
        int id = row.id;
        if (m_index.count(id)) throw DuplicateKeyError(id);
        m_rows.push_back(std::move(row));
        m_index.emplace(id, m_rows.size() - 1);
    }

    std::unordered_map<int, size_t> m_index;
    bool m_loadFailed = false;
};

}  // namespace Corvex
