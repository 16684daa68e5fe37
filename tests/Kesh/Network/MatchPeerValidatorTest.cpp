// The match checks the other player's ids against whatever tables the game installed, never against the
// game's table manager directly: a stand-in installed over the game's tables decides what is known.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "Corvex/Pattern/ServiceSlot.h"
#include "Engine/Core/Log.h"
#include "Kesh/Network/Tidecrest/IMatchTables.h"
#include "Kesh/Network/Tidecrest/MatchPeerValidator.h"

using namespace Kesh::Network::Tidecrest;

namespace {

// Knows only the rows it is given, and keeps what it was asked.
class KnownRows : public IMatchTables {
public:
    explicit KnownRows(std::set<std::pair<eMatchTable, int>> rows) : m_rows(std::move(rows)) {}
    bool existRow(eMatchTable table, int id) const override {
        asked.emplace_back(table, id);
        return m_rows.count({table, id}) > 0;
    }
    mutable std::vector<std::pair<eMatchTable, int>> asked;

private:
    std::set<std::pair<eMatchTable, int>> m_rows;
};

TEST(MatchPeerValidatorTest, IdsAreKnownOnlyWhenTheInstalledTablesHoldThem) {
    KnownRows tables({{eMatchTable::Fish, 7}, {eMatchTable::Emoticon, 3}, {eMatchTable::Boat, 2}});
    ScopedService<IMatchTables> installed(&tables);

    auto catchOf = [](int fishId) {
        ScoreData score(fishId, 10);
        score.totalScore = 10;
        return score;
    };
    EXPECT_TRUE(MatchPeerValidator::checkScore(catchOf(7)).has_value());
    EXPECT_FALSE(MatchPeerValidator::checkScore(catchOf(8)).has_value());
    EXPECT_TRUE(MatchPeerValidator::checkEmoticon(3));
    EXPECT_FALSE(MatchPeerValidator::checkEmoticon(7));  // a fish id is no emoticon

    MatchingData matching;
    matching.boatId = 2;
    matching.rodId = 2;  // a boat id is no rod
    const MatchingData checked = MatchPeerValidator::checkMatching(matching);
    EXPECT_EQ(checked.boatId, 2);
    EXPECT_EQ(checked.rodId, 0);

    const std::vector<std::pair<eMatchTable, int>> firstAsked(tables.asked.begin(), tables.asked.begin() + 4);
    const std::vector<std::pair<eMatchTable, int>> expected = {
        {eMatchTable::Fish, 7}, {eMatchTable::Fish, 8}, {eMatchTable::Emoticon, 3}, {eMatchTable::Emoticon, 7}};
    EXPECT_EQ(firstAsked, expected);
}

TEST(MatchPeerValidatorTest, TheTablesInstalledLastAnswerAndTheEarlierAnswerAgainWhenTheyGo) {
    KnownRows outer({{eMatchTable::Emoticon, 5}});
    ScopedService<IMatchTables> outerInstalled(&outer);
    {
        KnownRows inner({});
        ScopedService<IMatchTables> innerInstalled(&inner);
        Engine::LogCapture log;
        EXPECT_FALSE(MatchPeerValidator::checkEmoticon(5));
        EXPECT_TRUE(log.contains(Engine::LogType::Warning, "unknown emoticon id 5"));
    }
    EXPECT_TRUE(MatchPeerValidator::checkEmoticon(5));
}

}  // namespace
