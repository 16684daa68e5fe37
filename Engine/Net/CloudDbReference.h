#pragma once
// A place in the cloud database: the database and a path. Cheap to copy; an empty reference (no
// database) answers every request as failed.
#include <memory>
#include <string>

#include "Engine/Net/CloudDatabase.h"

namespace Engine {

class CloudDbReference {
public:
    CloudDbReference() = default;
    CloudDbReference(std::shared_ptr<CloudDatabase> database, std::string path);

    bool valid() const { return m_database != nullptr; }
    const std::string& path() const { return m_path; }
    const std::shared_ptr<CloudDatabase>& database() const { return m_database; }
    // `relative` ("a/b") below this place.
    CloudDbReference child(const std::string& relative) const;

    CloudDbOperationRef getValue(CloudDbCompletion completion) const;
    CloudDbOperationRef setValue(nlohmann::json value, CloudDbCompletion completion, std::string writer = {}) const;
    CloudDbOperationRef runTransaction(CloudDbTransactionFunction function, CloudDbCompletion completion,
                                       std::string writer = {}) const;
    CloudDbOperationRef queryEqual(const std::string& childKey, nlohmann::json value, CloudDbCompletion completion) const;

private:
    std::shared_ptr<CloudDatabase> m_database;
    std::string m_path;
};

}  // namespace Engine
