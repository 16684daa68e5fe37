#pragma once
// The contract of every player module: initialize builds the defaults, setData takes the stored record
// (ignored before initialize; none leaves the module as it is), postDeserialize runs once all modules have
// their records, saveData writes the module's record at once (nothing before initialize).
#include <memory>

#include "Corvex/Serialize/SerializeData.h"

enum class eUserDataKey : int;

class UserBase {
public:
    virtual ~UserBase() = default;

    bool isInitialized() const { return m_isInitialized; }

    virtual void initialize();
    virtual void setData(const Corvex::SerializeData* record);
    virtual void postDeserialize();
    virtual void saveData();

protected:
    // Writes a record under its key through a fresh serializer; false when the store refused it.
    static bool writeRecord(eUserDataKey key, std::shared_ptr<Corvex::SerializeData> record);

    bool m_isInitialized = false;
};
