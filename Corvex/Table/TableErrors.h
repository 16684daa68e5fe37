#pragma once
// The failures a table load or lookup throws on purpose: a duplicate key and a key that was never loaded.
#include <stdexcept>
#include <string>

namespace Corvex {

class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(int key)
        : std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(key)),
          m_key(key) {}
    int key() const { return m_key; }

private:
    int m_key;
};

class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& message) : std::out_of_range(message) {}
};

// A table resource that is not there.
class TableNotFoundError : public std::runtime_error {
public:
    explicit TableNotFoundError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Corvex
