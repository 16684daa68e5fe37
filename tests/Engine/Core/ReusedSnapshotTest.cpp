#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/ReusedSnapshot.h"

namespace {

struct Item {
    int id = 0;
};

TEST(ReusedSnapshot, TheOuterWalkReusesItsListAndANestedWalkGetsItsOwn) {
    Item a{1}, b{2}, c{3};
    std::vector<Item*> registry{&a, &b};
    const Item* const* firstStorage = nullptr;
    {
        Engine::ReusedSnapshot<Item> outer(registry);
        firstStorage = outer.list().data();
        // The walk changes the registry and walks again: the outer copy is untouched.
        registry.push_back(&c);
        {
            Engine::ReusedSnapshot<Item> nested(registry);
            EXPECT_EQ(nested.list().size(), 3u);
            EXPECT_NE(nested.list().data(), outer.list().data());
        }
        ASSERT_EQ(outer.list().size(), 2u);
        EXPECT_EQ(outer.list()[1], &b);
    }
    registry.pop_back();
    // The next outer walk takes the kept list again (no new storage for the same size).
    Engine::ReusedSnapshot<Item> again(registry);
    EXPECT_EQ(again.list().data(), firstStorage);
    int sum = 0;
    for (Item* i : again) sum += i->id;
    EXPECT_EQ(sum, 3);
}

}  // namespace
