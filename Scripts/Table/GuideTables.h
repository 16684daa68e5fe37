/*
 * Declares plain data rows and a table class for each, with no code beyond the JSON mapping.
 * Loading and lookup by id come from Corvex::Table, and GameTableManager loads each table under
 * its own eTable key. Rows refer to other rows by integer id, and nothing here checks that such an
 * id exists, so readers must handle a missing row.
 */
#pragma once
// Tutorial steps (row id = eTutorial), dialogue lines, the cross-promotion fish and achievements.
#include <string>

#include "Corvex/Table/Table.h"
#include "Scripts/Constant/GameEnums.h"

class TutorialRow : public Corvex::TableRow {
public:
    std::string prefabName;
    // Tag of the object the step points at; "null" for none.
    std::string tagName;
    float openDelayTime = 0.0f;
    float fadeOpenTime = 0.0f;
    float fadeCloseTime = 0.0f;
    float closeDelayTime = 0.0f;
    int descId = 0;
    int nextId = 0;
    bool isTimeStop = false;
    bool useSkip = false;
    int groupId = 0;

    // The list has to be kept in step with the members above, or a new member stays out of the
    // JSON mapping.
    TIDECREST_JSON_FIELDS_WITH_BASE(TutorialRow, Corvex::TableRow, prefabName, tagName, openDelayTime, fadeOpenTime,
                                    fadeCloseTime, closeDelayTime, descId, nextId, isTimeStop, useSkip, groupId)
};
class TutorialTable : public Corvex::Table<TutorialRow> {};

// One line of a dialogue, linked to the following one by nextId. If row 10 has nextId 11 and row
// 11 has nextId 0, the dialogue runs through 10 and 11 and ends.
class DialogFlowRow : public Corvex::TableRow {
public:
    // 0 or less ends the dialogue.
    int nextId = 0;
    eDialogType dialogType = eDialogType::Default;
    std::string dialogPrefabName;
    eDialogCharacterActive characterActiveType = eDialogCharacterActive::None;
    int leftCharacterNameId = 0;
    std::string leftCharacterPrefabName;
    int rightCharacterNameId = 0;
    std::string rightCharacterPrefabName;
    int conversationStringId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(DialogFlowRow, Corvex::TableRow, nextId, dialogType, dialogPrefabName,
                                    characterActiveType, leftCharacterNameId, leftCharacterPrefabName,
                                    rightCharacterNameId, rightCharacterPrefabName, conversationStringId)
};
class DialogFlowTable : public Corvex::Table<DialogFlowRow> {};

// Holds separate dialogue ids for the first encounter, an encounter, the granted and the denied
// outcome, so each can lead to its own chain of DialogFlow rows.
class InHouseAdFishRow : public Corvex::TableRow {
public:
    int fishId = 0;
    int firstEncountDialogFlowId = 0;
    int encountDialogFlowId = 0;
    int grantedDialogFlowId = 0;
    int deniedDialogFlowId = 0;
    int rewardCostumeId = 0;

    TIDECREST_JSON_FIELDS_WITH_BASE(InHouseAdFishRow, Corvex::TableRow, fishId, firstEncountDialogFlowId,
                                    encountDialogFlowId, grantedDialogFlowId, deniedDialogFlowId, rewardCostumeId)
};
class InHouseAdFishTable : public Corvex::Table<InHouseAdFishRow> {};

class AchievementsRow : public Corvex::TableRow {
public:
    eAchievementType achievementType = eAchievementType::None;
    int value = 0;
    // Text, and separate from the integer row id inherited from TableRow by which the table is
    // searched.
    std::string achievementId;

    TIDECREST_JSON_FIELDS_WITH_BASE(AchievementsRow, Corvex::TableRow, achievementType, value, achievementId)
};
class AchievementsTable : public Corvex::Table<AchievementsRow> {};
