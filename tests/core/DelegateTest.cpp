/*
 * Binds delegates to lambdas, free functions, raw pointers, shared pointers and weakly tracked
 * objects, then checks what a call returns, which targets it reaches and when a binding ends. The
 * two target classes record what they receive, so a call can be judged by its effect as well as
 * its result. Shared and weakly tracked targets expire on their own, while a raw target has to
 * outlive the calls made to it. The multicast tests add call order, removal by handle and changes
 * made from inside a running broadcast.
 */
#include "Delegates/Delegate.h"
#include "Containers/UnrealString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class UObject
{
};

/** Test stand-in for the object layer's weak pointer: objects register themselves while alive. */
template<class T>
struct TWeakObjectPtr
{
    // Each T has its own list, so an object registered under UListener counts as alive only
    // through TWeakObjectPtr<UListener>.
    static inline std::vector<const void*> Alive;

    T* Object = nullptr;

    TWeakObjectPtr& operator=(T* InObject)
    {
        Object = InObject;
        return *this;
    }
    // Searches by address alone, so a pointer to a destroyed object is not dereferenced; null is
    // refused first.
    bool IsValid() const { return Object && std::find(Alive.begin(), Alive.end(), Object) != Alive.end(); }
    T* Get() const { return IsValid() ? Object : nullptr; }
};

namespace
{
class UListener : public UObject
{
public:
    UListener() { TWeakObjectPtr<UListener>::Alive.push_back(this); }
    // Deregistering in the destructor is what makes a binding expire when a listener leaves its
    // scope.
    ~UListener() { std::erase(TWeakObjectPtr<UListener>::Alive, static_cast<const void*>(this)); }

    void OnValue(int32 Value) { Received.push_back(Value); }
    int32 Scale(int32 Value) const { return Value * Factor; }

    std::vector<int32> Received;
    int32 Factor = 3;
};

class FHandler : public TSharedFromThis<FHandler>
{
public:
    void OnValue(int32 Value) { Received.push_back(Value); }
    int32 Add(int32 Value, int32 Payload) const { return Value + Payload; }
    ~FHandler()
    {
        if (bDestroyed)
        {
            *bDestroyed = true;
        }
    }
    // Resetting Owner can release the last strong reference outside the call. If the caller held
    // none either, this object would be gone before the next line reads its members. Set
    // bAliveAfterDrop before calling, as it is written without a null check.
    void DropOwner(int32)
    {
        Owner.Reset();
        *bAliveAfterDrop = DoesSharedInstanceExist();
    }

    std::vector<int32> Received;
    TSharedPtr<FHandler> Owner;
    bool* bAliveAfterDrop = nullptr;
    bool* bDestroyed = nullptr;
};

int32 StaticSum(int32 Value, int32 Payload)
{
    return Value + Payload;
}

DECLARE_DELEGATE_OneParam(FOnValue, int32);
DECLARE_DELEGATE_RetVal_OneParam(int32, FTransform, int32);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnValueMulti, int32);

TEST(TDelegateTest, EachBindingKindCallsItsTarget)
{
    FTransform Delegate;
    EXPECT_FALSE(Delegate.IsBound());

    Delegate.BindLambda([](int32 Value) { return Value + 1; });
    EXPECT_EQ(Delegate.Execute(1), 2);

    // Payload values are stored at binding time and passed after the call's own arguments:
    // Execute(1) becomes StaticSum(1, 10), which is 11. Binding again replaces the former target
    // without an Unbind in between.
    Delegate.BindStatic(&StaticSum, 10);
    EXPECT_EQ(Delegate.Execute(1), 11);

    FHandler Raw;
    Delegate.BindRaw(&Raw, &FHandler::Add, 100);
    EXPECT_EQ(Delegate.Execute(1), 101);
    EXPECT_TRUE(Delegate.IsBoundToObject(&Raw));

    const TSharedRef<FHandler> Shared = MakeShared<FHandler>();
    Delegate.BindSP(Shared, &FHandler::Add, 1000);
    EXPECT_EQ(Delegate.Execute(1), 1001);

    UListener Listener;
    Delegate.BindUObject(&Listener, &UListener::Scale);
    EXPECT_EQ(Delegate.Execute(2), 6);
    EXPECT_EQ(Delegate.GetUObject(), &Listener);

    Delegate.Unbind();
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(TDelegateTest, SharedPointerBindingDoesNotKeepTheObjectAlive)
{
    TSharedPtr<FHandler> Handler = MakeShared<FHandler>();
    const FOnValue Delegate = FOnValue::CreateSP(Handler.ToSharedRef(), &FHandler::OnValue);
    // A count of 1 shows that the delegate holds no strong reference.
    EXPECT_EQ(Handler.GetSharedReferenceCount(), 1);
    EXPECT_TRUE(Delegate.ExecuteIfBound(5));
    EXPECT_EQ(Handler->Received, (std::vector<int32>{5}));
    const TWeakPtr<FHandler> Weak = Handler;
    Handler.Reset();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_FALSE(Delegate.ExecuteIfBound(6));
}

TEST(TDelegateTest, SharedPointerBindingPinsTheObjectDuringTheCall)
{
    bool bAliveAfterDrop = false;
    bool bDestroyed = false;
    TSharedPtr<FHandler> Handler = MakeShared<FHandler>();
    Handler->bAliveAfterDrop = &bAliveAfterDrop;
    Handler->bDestroyed = &bDestroyed;
    // The handler now owns itself, so once Handler is reset below, Owner is its only strong
    // reference.
    Handler->Owner = Handler;
    const FOnValue Delegate = FOnValue::CreateSP(Handler, &FHandler::DropOwner);
    Handler.Reset();
    // The handler drops the only outside reference to itself; the call must still finish on a live object.
    EXPECT_TRUE(Delegate.ExecuteIfBound(1));
    EXPECT_TRUE(bAliveAfterDrop);
    // The pin ends with the call, so the handler is already destroyed when ExecuteIfBound returns.
    // Both flags live in the test because they are read after that.
    EXPECT_TRUE(bDestroyed);
    EXPECT_FALSE(Delegate.IsBound());
}

TEST(TDelegateTest, UObjectAndWeakLambdaBindingsEndWithTheirObject)
{
    FOnValue Method;
    FOnValue Lambda;
    int32 LambdaCalls = 0;
    {
        UListener Listener;
        Method.BindUObject(&Listener, &UListener::OnValue);
        Lambda.BindWeakLambda(&Listener, [&LambdaCalls](int32) { ++LambdaCalls; });
        EXPECT_TRUE(Method.ExecuteIfBound(4));
        EXPECT_TRUE(Lambda.ExecuteIfBound(4));
        EXPECT_EQ(Listener.Received, (std::vector<int32>{4}));
    }
    EXPECT_FALSE(Method.IsBound());
    EXPECT_FALSE(Lambda.ExecuteIfBound(4));
    // The count from the first call is unchanged, so the lambda body did not run for the dead
    // listener, although its own capture is still valid.
    EXPECT_EQ(LambdaCalls, 1);
}

TEST(TDelegateTest, CopiesAreIndependentBindings)
{
    int32 Calls = 0;
    // Count belongs to the lambda and is copied with the delegate, while Calls is shared by
    // reference. Copy is taken at Count 0, so it returns 1 even after Original has reached 2; the
    // move carries that state on, and Moved returns 2. The four calls together bring Calls to 4.
    FTransform Original = FTransform::CreateLambda(
        [Count = 0, &Calls](int32) mutable
        {
            ++Calls;
            return ++Count;
        });
    FTransform Copy = Original;
    EXPECT_EQ(Original.Execute(0), 1);
    EXPECT_EQ(Original.Execute(0), 2);
    EXPECT_EQ(Copy.Execute(0), 1);
    Original.Unbind();
    EXPECT_TRUE(Copy.IsBound());
    FTransform Moved = std::move(Copy);
    EXPECT_FALSE(Copy.IsBound());
    EXPECT_EQ(Moved.Execute(0), 2);
    EXPECT_EQ(Calls, 4);
}

TEST(TDelegateTest, ExecuteIfBoundOnEmptyDelegateDoesNothing)
{
    const FOnValue Empty;
    EXPECT_FALSE(Empty.ExecuteIfBound(1));
}

TEST(TMulticastDelegateTest, BroadcastsInOrderAndRemovesByHandle)
{
    FOnValueMulti Multicast;
    std::vector<std::string> Log;
    const FDelegateHandle First =
        Multicast.AddLambda([&Log](int32 Value) { Log.push_back("a" + std::to_string(Value)); });
    FHandler Raw;
    Multicast.AddRaw(&Raw, &FHandler::OnValue);
    Multicast.AddLambda([&Log](int32 Value) { Log.push_back("c" + std::to_string(Value)); });
    EXPECT_TRUE(First.IsValid());
    Multicast.Broadcast(1);
    EXPECT_TRUE(Multicast.Remove(First));
    EXPECT_FALSE(Multicast.Remove(First));
    Multicast.Broadcast(2);
    EXPECT_EQ(Log, (std::vector<std::string>{"a1", "c1", "c2"}));
    EXPECT_EQ(Raw.Received, (std::vector<int32>{1, 2}));
    EXPECT_EQ(Multicast.RemoveAll(&Raw), 1);
    Multicast.Clear();
    EXPECT_FALSE(Multicast.IsBound());
}

TEST(TMulticastDelegateTest, HandlersMayChangeTheListDuringBroadcast)
{
    FOnValueMulti Multicast;
    std::vector<std::string> Log;
    // Both handles are declared ahead of the lambda, which captures them by reference and reads
    // them only when Broadcast runs, by which time they are filled in.
    FDelegateHandle SelfHandle;
    FDelegateHandle LaterHandle;
    SelfHandle = Multicast.AddLambda(
        [&](int32)
        {
            Log.push_back("self");
            Multicast.Remove(SelfHandle);
            Multicast.Remove(LaterHandle);
            // A binding added during a broadcast waits for the next one, so the first round logs
            // only "self" and the second only "added".
            Multicast.AddLambda([&Log](int32) { Log.push_back("added"); });
        });
    LaterHandle = Multicast.AddLambda([&Log](int32) { Log.push_back("later"); });
    Multicast.Broadcast(0);
    EXPECT_EQ(Log, (std::vector<std::string>{"self"}));
    Multicast.Broadcast(0);
    EXPECT_EQ(Log, (std::vector<std::string>{"self", "added"}));
}

TEST(TMulticastDelegateTest, DeadTargetsAreSkipped)
{
    FOnValueMulti Multicast;
    TSharedPtr<FHandler> Shared = MakeShared<FHandler>();
    Multicast.AddSP(Shared.ToSharedRef(), &FHandler::OnValue);
    {
        UListener Listener;
        Multicast.AddUObject(&Listener, &UListener::OnValue);
        Multicast.Broadcast(1);
        EXPECT_EQ(Listener.Received, (std::vector<int32>{1}));
    }
    Shared.Reset();
    // IsBound turns false though neither binding was removed: expired targets do not count.
    EXPECT_FALSE(Multicast.IsBound());
    Multicast.Broadcast(2);
    const FDelegateHandle Unbound = Multicast.Add(FOnValueMulti::FDelegate());
    EXPECT_FALSE(Unbound.IsValid());
}
} // namespace
