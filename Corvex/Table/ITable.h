#pragma once
// What the table manager knows of every table.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/AsyncOperation.h"

namespace Corvex {

class TableRow;

class ITable {
public:
    virtual ~ITable() = default;

    // JSON form: the text resource at filePath, decrypted first when both iv and key are given.
    virtual void load(const std::string& filePath, const std::string& cryptoIv, const std::string& cryptoKey) = 0;
    // The same over frames: the rows and loadDone are in when the operation completes. The table must outlive
    // the operation. A failure is logged (there is no caller to throw to) and loadFailed() turns true.
    virtual Engine::AsyncOperation loadAsync(const std::string& filePath, const std::string& cryptoIv,
                                             const std::string& cryptoKey) = 0;
    virtual bool loadFailed() const = 0;
    // nullptr (with an error line) when the id is absent.
    virtual const TableRow* getRow(int row) const = 0;
    virtual bool existRow(int row) const = 0;
    virtual int rowCount() const = 0;
    virtual std::vector<int> getSortIds() const = 0;
    // (id, row) pairs in source order.
    virtual void forEachRow(const std::function<void(int, const TableRow&)>& callback) const = 0;
    // The row class's name, for messages.
    virtual std::string rowTypeName() const = 0;
};

}  // namespace Corvex
