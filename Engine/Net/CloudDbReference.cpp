/*
 * Passes requests on a place to the database that holds it: each call hands over the stored path
 * and moves its other arguments along where it can. With no database the request goes to one
 * helper instead, so the caller still gets an operation back and need not test the reference
 * first.
 */
#include "Engine/Net/CloudDbReference.h"

#include "Engine/Net/CloudDbTree.h"

namespace Engine {

namespace {
CloudDbOperationRef noDatabase(const CloudDbCompletion& completion) {
    return CloudDatabase::failedRequest(completion, "the reference has no database");
}
}  // namespace

CloudDbReference::CloudDbReference(std::shared_ptr<CloudDatabase> database, std::string path)
    : m_database(std::move(database)), m_path(std::move(path)) {}

CloudDbReference CloudDbReference::child(const std::string& relative) const {
    // The texts are joined as they are, without normalising: "a" with "b/c" gives "a/b/c", and an
    // empty `relative` gives this same place.
    return {m_database, CloudDbTree::join(m_path, relative)};
}

CloudDbOperationRef CloudDbReference::getValue(CloudDbCompletion completion) const {
    // Only one branch of the conditional runs, so `completion` has not been moved from when
    // noDatabase gets it. The other requests below rely on this too.
    return m_database ? m_database->getValue(m_path, std::move(completion)) : noDatabase(completion);
}

CloudDbOperationRef CloudDbReference::setValue(nlohmann::json value, CloudDbCompletion completion, std::string writer) const {
    return m_database ? m_database->setValue(m_path, std::move(value), std::move(completion), std::move(writer))
                      : noDatabase(completion);
}

CloudDbOperationRef CloudDbReference::runTransaction(CloudDbTransactionFunction function, CloudDbCompletion completion,
                                                     std::string writer) const {
    return m_database ? m_database->runTransaction(m_path, std::move(function), std::move(completion), std::move(writer))
                      : noDatabase(completion);
}

CloudDbOperationRef CloudDbReference::queryEqual(const std::string& childKey, nlohmann::json value,
                                                 CloudDbCompletion completion) const {
    return m_database ? m_database->queryEqual(m_path, childKey, std::move(value), std::move(completion))
                      : noDatabase(completion);
}

}  // namespace Engine
