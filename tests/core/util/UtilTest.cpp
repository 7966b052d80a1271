/*
 * Pins down the small shared helpers: handles that release once, locks, random and ring queues,
 * map lookups, the interval tree, ranges, noise, colours and text. The tests stand alone and
 * mostly count callbacks or compare results at the edges, such as empty lists, ends of ranges and
 * repeated calls.
 */
#include "core/util/BinarySearchFloat.h"
#include "core/util/Collections.h"
#include "core/util/Extensions.h"
#include "core/util/Locks.h"
#include "core/util/Noise.h"
#include "engine/base/Abandoning.h"
#include "support/TestApp.h"

namespace Ruridid {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(DisposableTest, LetsGoOnceAndStaysSilentWhenAbandoned) {
    int released = 0;
    const Action count = [&] { ++released; };
    {
        Disposable first(count);
        Disposable moved = std::move(first);
        // Releases once: the moved-from handle holds nothing, and the destructor after Dispose
        // does nothing more.
        moved.Dispose();
    }
    EXPECT_EQ(released, 1);
    {
        Disposable handle(count);
        // Assignment releases the old handle at once, which makes 2; the new one follows at the
        // end of the block.
        handle = Disposable(count);
        EXPECT_EQ(released, 2);
    }
    EXPECT_EQ(released, 3);
    {
        // Declared first and so destroyed last: both handles end while it is in force, and only
        // the one made with Always calls back.
        Abandoning abandoning;
        Disposable silent(count);
        Disposable loud = Disposable::Always(count);
    }
    EXPECT_EQ(released, 4);
}

TEST(DisposableTest, GroupDisposesEachMemberOnceAndKeepsThemAfterAFailure) {
    int calls = 0;
    bool fails = true;
    Disposables group;
    // Add returns its argument, so the same member is added twice here, yet it is disposed of
    // once.
    group.Add(group.Add(std::make_shared<DisposableCallback>([&] { ++calls; })));
    group.Add(std::make_shared<DisposableCallback>([&] {
        if (fails)
            throw InvalidOperationError("stuck");
    }));
    EXPECT_EQ(*group.Add(std::make_shared<int>(7)), 7);
    EXPECT_THROW(group.Dispose(), InvalidOperationError);
    EXPECT_EQ(calls, 1);
    fails = false;
    // The failed attempt kept the members, so the counter runs again and makes 2. This success
    // empties the group, and the next call does nothing.
    group.Dispose();
    group.Dispose();
    EXPECT_EQ(calls, 2);
}

TEST(LocksTest, CountedLockReportsOnlyTransitionsAndItsHandlesOutliveIt) {
    auto locks = std::make_unique<DisposeLocks>();
    std::vector<bool> states;
    locks->lockChanged += [&] { states.push_back(locks->IsLocked()); };
    // Two locks but one change, as only the step from none to one is reported. Disposing of a
    // twice still gives back a single lock.
    Disposable a = locks->Lock(), b = locks->Lock();
    a.Dispose();
    a.Dispose();
    EXPECT_THAT(states, ElementsAre(true));
    locks->Clear();
    Disposable c = locks->Lock();
    // This handle dates from before Clear, so it must not release the lock that c holds now.
    b.Dispose();
    EXPECT_THAT(states, ElementsAre(true, false, true));
    locks.reset();
    c.Dispose();
    EXPECT_EQ(states.size(), 3u);
}

TEST(LocksTest, AKeyIsHeldOnce) {
    Locks locks;
    int changes = 0, a = 0, b = 0;
    locks.lockChanged += [&] { ++changes; };
    locks.Lock(&a);
    locks.Lock(&a);
    // Unlocking a key that holds no lock changes nothing.
    locks.UnLock(&b);
    EXPECT_TRUE(locks.IsLocked());
    locks.UnLock(&a);
    EXPECT_FALSE(locks.IsLocked());
    EXPECT_EQ(changes, 2);
}

TEST(CollectionsTest, PicksFallBackToTheDefaultValue) {
    TestApp app([](Registry&) {});
    std::vector<int> none;
    EXPECT_EQ(GetRandom(none), 0);
    EXPECT_EQ(RemoveRandom(none), 0);
    EXPECT_EQ(RandomQueue<int>(none).Dequeue(), 0);
    EXPECT_EQ(RingQueue<int>(none).Dequeue(), 0);
    // No comparison with NAN is true, so no item is ever nearer and the default value is returned.
    EXPECT_EQ(Nearest(std::vector{5, 6}, [](int) { return NAN; }), 0);
    // -1 and 1 are equally near, and the earlier one wins.
    EXPECT_EQ(Nearest(std::vector{3, -1, 1}, [](int n) { return float(std::abs(n)); }), -1);

    std::map<int, int> map{{1, 10}};
    AddIfNot(map, 1, 11);
    EXPECT_EQ(GetOrAdd(map, 1, [] { return 12; }), 10);
    // The factory gets the last argument, so 10 becomes 20.
    EXPECT_EQ(GetOrAdd(map, 2, [](int n) { return n * 2; }, 10), 20);
    EXPECT_EQ(GetOrDefault(map, 3, -1), -1);
    EXPECT_EQ(map.size(), 2u);
}

TEST(CollectionsTest, QueuesHandOutEveryItemInEachCycle) {
    TestApp app([](Registry&) {});
    RandomQueue<int> random({1, 2, 3});
    std::set<std::vector<int>> orders;
    for (int cycle = 0; cycle < 100; ++cycle) {
        // Braces evaluate the calls from left to right, so the vector holds the order of drawing.
        const std::vector order{random.Dequeue(), random.Dequeue(), random.Dequeue()};
        EXPECT_THAT(order, UnorderedElementsAre(1, 2, 3));
        orders.insert(order);
    }
    // Three items have 3! = 6 orders, and 100 cycles make it very unlikely that a fair shuffle
    // misses one.
    EXPECT_EQ(orders.size(), 6u);

    RingQueue<int> ring({1, 2, 3});
    ring.SetIndex(2);
    EXPECT_THAT((std::vector{ring.Dequeue(), ring.Dequeue()}), ElementsAre(3, 1));
    // An index past the end is accepted here and fails only when an item is taken.
    ring.SetIndex(3);
    EXPECT_THROW(ring.Dequeue(), ArgumentOutOfRangeError);
}

TEST(BinarySearchTest, FindsOverlapsFromTheRootDownOnceBuilt) {
    BinarySearchFloat<char> tree(2);
    std::vector<const BinarySearchEntry<char>*> result;
    const auto query = [&](RangeFloat range) {
        // The result list is reused, so GetEntries has to replace what an earlier query left in
        // it.
        tree.GetEntries(range, result);
        std::string found;
        for (const auto* entry : result)
            found += entry->userData;
        return found;
    };
    tree.AddEntry({7, 8}, 'r');
    tree.AddEntry({4, 4}, 'm');
    tree.AddEntry({0, 2}, 'l');
    tree.AddEntry({3, 5}, 'x');
    EXPECT_EQ(query({0, 8}), "");
    tree.Build();
    // "x" was added last but is found first, since results go down from the root and not by order
    // of adding.
    EXPECT_EQ(query({0, 8}), "xlmr");
    // Ends that only touch count as overlap: l ends at 2 and x starts at 3. The statistics below
    // belong to this query.
    EXPECT_EQ(query({2, 3}), "xl");
    EXPECT_EQ(tree.Statistics().entriesIterations, 2);
    EXPECT_EQ(tree.Statistics().nodesIterations, 5);
    tree.Clear();
    tree.Build();
    EXPECT_EQ(query({0, 8}), "");
}

TEST(ValuesTest, RangesKeepTheirEnds) {
    TestApp app([](Registry&) {});
    std::set<int> open, closed;
    for (int i = 0; i < 200; ++i) {
        open.insert(RangeInteger{2, 5}.Random());
        closed.insert(RangeInteger{2, 5}.RandomInclusive());
        EXPECT_TRUE((RangeFloat{0.9f, 1.1f}.IsInRange(Noise().GetNoiseValue(float(i) * 0.37f))));
    }
    EXPECT_THAT(open, ElementsAre(2, 3, 4));
    EXPECT_THAT(closed, ElementsAre(2, 3, 4, 5));
    // Lerp holds its factor to 1, which gives the end 4, but UnLerp goes on past the range: 15 /
    // 10 = 1.5.
    EXPECT_EQ((RangeFloat{10, 4}.Lerp(1.5f)), 4);
    EXPECT_EQ((RangeFloat{0, 10}.UnLerp(15)), 1.5f);
    EXPECT_EQ(NoiseIndex().GetNoiseValue(0.3f, 0), -1);
}

TEST(ValuesTest, ColoursBoxesAndTexts) {
    TestApp app([](Registry&) {});
    using namespace ColorExtension;
    EXPECT_EQ(ToUInt32({1, 0, 0, 1}), 0xFF0000FFu);
    EXPECT_EQ(ToColor(0xFF0000FFu), (Color{1, 0, 0, 1}));
    // Half of 255 is 127.5 and is cut down to 127, or 7F; alpha is left out.
    EXPECT_EQ(ToRGBHex({1, 0.5f, 0, 0.2f}), "#FF7F00");
    for (const Color color : {Color{0.9f, 0.2f, 0.5f, 0}, Color{0.1f, 0.7f, 0.3f, 0}, Color{0.4f, 0.2f, 0.8f, 0}}) {
        const Color same = RandVariate(color, Vec3(0));
        // With no variance the colour stays the same, but its alpha comes back as 1.
        EXPECT_LT(glm::distance(Vec4(same.r, same.g, same.b, same.a), Vec4(color.r, color.g, color.b, 1)), 1e-5f);
    }
    // The second vector is a size: y now runs from -3 to the old end 2, which makes 5.
    EXPECT_EQ(Expand({{0, 0, 0}, {2, 2, 1}}, {5, -3, 0}), (BoundsInt{{0, -3, 0}, {5, 5, 1}}));
    // Counts letters and not bytes: each of these takes two bytes in UTF-8.
    EXPECT_EQ(Truncate("ёжик", 2), "ёж");
    EXPECT_THROW(Truncate("а", -1), ArgumentOutOfRangeError);
}

} // namespace
} // namespace Ruridid
