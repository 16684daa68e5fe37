#pragma once
// The player module of the catalogue.
#include "Scripts/DataSerialize/Data/UserCatalogData.h"
#include "Scripts/User/UserRecordModule.h"

class UserCatalog : public UserRecordModule<UserCatalogData, eUserDataKey::Catalog> {
};
