/*
 * Checks that shuffling in place keeps the same elements and puts a different key at every
 * position, and that empty, single and all-equal lists stay as they were. Equality is judged by a
 * projected key when one is given.
 */
#include "minigames/choice/ListShuffleExtension.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace Ruridid {

using namespace ListShuffleExtension;

TEST(ListShuffle, MovesEveryKeyWhenNoneFillsMoreThanHalf) {
    TestApp app([](Registry&) {});
    for (const std::string origin : {"ab", "abab", "aabb", "abcdefg", "aaabcd", "abacadd"}) {
        // The result is random, so one good shuffle proves little. In "aabb" the letter a fills
        // exactly half, and "bbaa" is the one valid answer.
        for (int attempt = 0; attempt < 200; ++attempt) {
            std::string list = origin;
            ShuffleUniquePositions(list);
            ASSERT_TRUE(std::ranges::is_permutation(list, origin));
            for (size_t i = 0; i < origin.size(); ++i)
                ASSERT_NE(list[i], origin[i]) << origin << " became " << list;
        }
    }
}

TEST(ListShuffle, LeavesWhatCannotBeMoved) {
    TestApp app([](Registry&) {});
    for (const std::string origin : {"", "a", "aaa"}) {
        std::string list = origin;
        ShuffleUniquePositions(list);
        EXPECT_EQ(list, origin);
    }
}

TEST(ListShuffle, ComparesByKey) {
    TestApp app([](Registry&) {});
    using Tile = std::pair<char, int>;
    std::vector<Tile> tiles{{'m', 0}, {'a', 1}, {'m', 2}, {'a', 3}};
    EXPECT_EQ(GetIndexesByValue(tiles, {'a', 9}, &Tile::first), (std::vector{1, 3}));

    // The keys m a m a can only become a m a m, so a moves from places 1 and 3 to 0 and 2. The 9
    // in the sought tile plays no part, as just `first` is compared.
    ShuffleUniquePositions(tiles, &Tile::first);
    EXPECT_EQ(GetIndexesByValue(tiles, {'a', 9}, &Tile::first), (std::vector{0, 2}));
}

} // namespace Ruridid
