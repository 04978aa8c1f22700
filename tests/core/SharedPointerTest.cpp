/*
 * Checks the shared pointer templates by counting live objects: FCounted raises a static counter
 * when constructed and lowers it when destroyed, and the fixture requires it to be back at zero
 * after each test. Single-threaded tests cover counts, weak pointers, deleters, casts, null
 * comparisons and self references. The last two tests copy, pin and release from several threads
 * to show that counts stay exact and an object dies once.
 */
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{
struct FCounted
{
    // Shared by all tests, and atomic because the last reference can be dropped on another thread,
    // which then runs the destructor.
    static inline std::atomic<int32> Live{0};
    int32 Value;

    explicit FCounted(int32 InValue = 0) : Value(InValue) { ++Live; }
    virtual ~FCounted() { --Live; }
};

struct FDerivedCounted : FCounted
{
    FDerivedCounted() : FCounted(7) {}
};

// AsShared() finds the owner through the base class, so Self() may be called only on an object
// that a shared pointer or reference already owns.
struct FSelfAware : TSharedFromThis<FSelfAware>
{
    TSharedRef<FSelfAware> Self() { return AsShared(); }
};

class SharedPointerTest : public ::testing::Test
{
protected:
    void SetUp() override { FCounted::Live = 0; }
    // Runs after the locals of the test body are gone. A positive value means an object was
    // leaked, a negative one that an object was destroyed twice.
    void TearDown() override { EXPECT_EQ(FCounted::Live.load(), 0); }
};

TEST_F(SharedPointerTest, ObjectLivesUntilTheLastSharedReferenceGoes)
{
    TSharedPtr<FCounted> First = MakeShared<FCounted>(3);
    TSharedPtr<FCounted> Second = First;
    EXPECT_EQ(First.GetSharedReferenceCount(), 2);
    // The count goes from 2 to 1, so the object must stay alive through Second.
    First.Reset();
    EXPECT_FALSE(First.IsValid());
    EXPECT_EQ(FCounted::Live.load(), 1);
    EXPECT_EQ(Second->Value, 3);
    Second = nullptr;
    EXPECT_EQ(FCounted::Live.load(), 0);
}

TEST_F(SharedPointerTest, WeakPointerPinsWhileAliveAndNullAfterwards)
{
    TWeakPtr<FCounted> Weak;
    {
        const TSharedRef<FCounted> Strong = MakeShared<FCounted>(1);
        Weak = Strong;
        EXPECT_TRUE(Weak.IsValid());
        const TSharedPtr<FCounted> Pinned = Weak.Pin();
        ASSERT_TRUE(Pinned.IsValid());
        EXPECT_EQ(Pinned->Value, 1);
        // Strong and Pinned make 2; the weak pointer adds nothing to the shared count.
        EXPECT_EQ(Strong.GetSharedReferenceCount(), 2);
    }
    // Both strong holders went with the block. The weak pointer outlives the object and must now
    // report that, not dangle.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST_F(SharedPointerTest, MakeShareableAndCustomDeleterOwnTheObject)
{
    int32 Deleted = 0;
    {
        TSharedRef<FCounted> Ref = MakeShareable(new FCounted(2));
        // The custom deleter takes over the destruction completely, so it has to delete the object
        // itself; otherwise Live would still be 1 in TearDown. Deleted is declared outside the
        // block because the lambda writes to it as the block ends.
        TSharedPtr<FCounted> Custom = MakeShareable(new FCounted(4),
                                                    [&Deleted](FCounted* Object)
                                                    {
                                                        ++Deleted;
                                                        delete Object;
                                                    });
        TSharedPtr<FCounted> Explicit(new FCounted(5));
        EXPECT_EQ(FCounted::Live.load(), 3);
    }
    EXPECT_EQ(Deleted, 1);
}

TEST_F(SharedPointerTest, CastsShareOwnership)
{
    const TSharedRef<FDerivedCounted> Derived = MakeShared<FDerivedCounted>();
    const TSharedPtr<FCounted> Base = Derived;
    const TSharedPtr<FDerivedCounted> Back = StaticCastSharedPtr<FDerivedCounted>(Base);
    EXPECT_EQ(Back, Derived);
    // Derived, Base and Back share one count, which makes 3. BaseRef joins only after this check.
    EXPECT_EQ(Back.GetSharedReferenceCount(), 3);
    const TSharedRef<FCounted> BaseRef = Derived;
    EXPECT_EQ(StaticCastSharedRef<FDerivedCounted>(BaseRef)->Value, 7);
    EXPECT_TRUE(Base.ToSharedRef() == Derived);
}

TEST_F(SharedPointerTest, ComparisonsWithNull)
{
    const TSharedPtr<FCounted> Empty;
    const TSharedPtr<FCounted> Full = MakeShared<FCounted>();
    EXPECT_TRUE(Empty == nullptr);
    EXPECT_TRUE(nullptr != Full);
    EXPECT_FALSE(Empty);
    EXPECT_TRUE(static_cast<bool>(Full));
    EXPECT_NE(Empty, Full);
    EXPECT_EQ(Empty.GetSharedReferenceCount(), 0);
}

TEST_F(SharedPointerTest, SharedFromThisReturnsTheOwningReference)
{
    TSharedPtr<FSelfAware> Owner = MakeShared<FSelfAware>();
    const TSharedRef<FSelfAware> Self = Owner->Self();
    EXPECT_EQ(Self, Owner);
    EXPECT_EQ(Owner.GetSharedReferenceCount(), 2);
    // The link behind AsShared() must also be set up when a pointer takes over a raw object, not
    // only by MakeShared.
    TSharedPtr<FSelfAware> FromRaw(new FSelfAware());
    EXPECT_EQ(FromRaw->AsShared(), FromRaw);
}

TEST_F(SharedPointerTest, ConcurrentCopiesAndPinsKeepCountsExact)
{
    const TSharedRef<FCounted> Root = MakeShared<FCounted>(9);
    const TWeakPtr<FCounted> Weak = Root;
    constexpr int32 NumThreads = 8;
    constexpr int32 Iterations = 20000;
    std::atomic<bool> bAllSawTheObject{true};
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
    {
        Threads.emplace_back(
            [&Root, &Weak, &bAllSawTheObject]()
            {
                // Keeps copies alive across iterations so that the threads' counts overlap. The
                // vector is emptied on reaching 17 entries, which releases a batch at once.
                std::vector<TSharedPtr<FCounted>> Held;
                for (int32 Iteration = 0; Iteration < Iterations; ++Iteration)
                {
                    TSharedPtr<FCounted> Copy = Root;
                    TSharedPtr<FCounted> Pinned = Weak.Pin();
                    if (!Pinned || Pinned->Value != 9)
                    {
                        // Threads only ever write false here, so it does not matter which one
                        // comes first.
                        bAllSawTheObject = false;
                    }
                    Held.push_back(std::move(Copy));
                    if (Held.size() > 16)
                    {
                        Held.clear();
                    }
                }
            });
    }
    // The threads use references to locals of this test, so all must be joined before it returns,
    // and before the final count is read.
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    EXPECT_TRUE(bAllSawTheObject);
    EXPECT_EQ(Root.GetSharedReferenceCount(), 1);
}

TEST_F(SharedPointerTest, LastReferenceDroppedOnAnotherThreadDestroysOnce)
{
    for (int32 Round = 0; Round < 200; ++Round)
    {
        TSharedPtr<FCounted> Shared = MakeShared<FCounted>(Round);
        TWeakPtr<FCounted> Weak = Shared;
        // Moving hands the reference over without changing the count and leaves Shared empty. The
        // lambda is mutable because Reset changes its captured pointer.
        std::thread Releaser([Moved = std::move(Shared)]() mutable { Moved.Reset(); });
        // Racing with the release: a pin either sees the whole object or nothing.
        const TSharedPtr<FCounted> Pinned = Weak.Pin();
        if (Pinned)
        {
            EXPECT_EQ(Pinned->Value, Round);
        }
        // If the pin succeeded, Pinned can hold the last reference and the object dies here at the
        // end of the round; otherwise it dies on the releasing thread. TearDown sees either way
        // that each object went once.
        Releaser.join();
    }
}
} // namespace
