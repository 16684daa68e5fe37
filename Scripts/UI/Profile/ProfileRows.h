#pragma once
// Table rows the profile widgets and emoticons look up by an id that may come from a peer: an id without a
// row gives an error line naming the widget and none, so the caller can ignore it.
#include <string_view>

#include "Scripts/Table/ProfileTables.h"
#include "Scripts/Table/eTable.h"

namespace ProfileRows {

const UserIconRow* icon(int id, std::string_view who);
const UserFrameRow* frame(int id, std::string_view who);
const UserGradeRow* grade(int id, std::string_view who);
const EmoticonRow* emoticon(int id, std::string_view who);

}  // namespace ProfileRows
