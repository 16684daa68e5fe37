#pragma once
// A module whose state is its stored record: initialize resets the record to its defaults, setData takes a
// stored record of the module's kind, saveData writes the current one under the module's key. Modules
// with richer state keep this contract and add their operations on top.
#include <memory>

#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/User/UserBase.h"

template <class THolder, eUserDataKey Key>
class UserRecordModule : public UserBase {
public:
    using Data = typename THolder::Data;
    static constexpr eUserDataKey kKey = Key;

    void initialize() override {
        m_data = Data{};
        UserBase::initialize();
    }
    void setData(const Corvex::SerializeData* record) override {
        if (!m_isInitialized) return;
        if (const auto* data = dynamic_cast<const Data*>(record)) m_data = *data;
    }
    void saveData() override {
        if (!m_isInitialized) return;
        writeRecord(Key, std::make_shared<Data>(m_data));
    }

    // The module's state as its record.
    const Data& data() const { return m_data; }

protected:
    Data m_data;
};

// A module of a record that is never stored: it works in memory from its constructed state.
template <class THolder>
class UserMemoryModule : public UserBase {
public:
    using Data = typename THolder::Data;
    const Data& data() const { return m_data; }
    Data& data() { return m_data; }

protected:
    Data m_data;
};
