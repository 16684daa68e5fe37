/*
 * Turns a status into readable text through one string stream, with enum values written by name
 * instead of number.
 */
#include "Scripts/Fishing/PlayerStatus.h"

#include <sstream>

#include "Engine/Core/TypeInfo.h"

std::string PlayerStatus::ToString() const {
    std::ostringstream out;
    out << "boatId: " << boatId << '\n'
        << "crewId: " << crewId << '\n'
        << "costumeId: " << costumeId << '\n'
        << "curBaitHp: " << curBaitHp << '\n'
        << "defaultBaitHp: " << defaultBaitHp << '\n'
        << "power: " << power << '\n'
        << "length: " << length << '\n'
        << "reelSpeed: " << reelSpeed << '\n'
        << "hangedReelSpeed: " << hangedReelSpeed << '\n'
        << "boatSpeed: " << boatSpeed << '\n'
        << "boatMoveLimit: " << boatMoveLimit << '\n'
        << "mapMoveLimit: " << mapMoveLimit << '\n'
        << "carryLimit: " << carryLimit << '\n'
        << "curBaitSize: " << Engine::enumName(curBaitSize) << '\n'
        << "defaultBaitSize: " << Engine::enumName(defaultBaitSize) << '\n';
    // std::map iterates in ascending key order, so equal statuses give the same text whatever
    // order their entries were added in. An empty map adds no line; item 5 held 3 times prints
    // "item: 5,3".
    for (const auto& [id, count] : items) out << "item: " << id << "," << count << '\n';
    for (const auto& [slot, id] : equipItems) out << "equipItem: " << Engine::enumName(slot) << "," << id << '\n';
    return out.str();
}
