/*
 * Default behaviour for the player modules: initialize sets the flag they test before loading or
 * saving, and writeRecord hands a record to a serializer.
 */
#include "Scripts/User/UserBase.h"

#include "Scripts/DataSerialize/UserDataSerializer.h"

void UserBase::initialize() { m_isInitialized = true; }

void UserBase::setData(const Corvex::SerializeData*) {}

void UserBase::postDeserialize() {}

void UserBase::saveData() {}

bool UserBase::writeRecord(eUserDataKey key, std::shared_ptr<Corvex::SerializeData> record) {
    UserDataSerializer serializer;
    return serializer.setData(key, std::move(record));
}
