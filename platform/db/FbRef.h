#pragma once
// Owning handle of one Firebird client interface: releases it (dispose() for builders and status
// vectors) when the handle goes away, on every path. The calls that end an interface and free it when
// they succeed (commit, rollback, detach, free, close, dropDatabase) are followed by Forget(); when
// they fail, the handle still owns the interface and releases it. Internal to the data layer.
#include <utility>

namespace Db {

template <typename T> class TFbRef {
public:
    TFbRef() = default;
    explicit TFbRef(T *p) : FPtr(p) {}
    ~TFbRef() { reset(); }
    TFbRef(const TFbRef &) = delete;
    TFbRef &operator=(const TFbRef &) = delete;
    TFbRef(TFbRef &&o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
    TFbRef &operator=(TFbRef &&o) noexcept
    {
        if (this != &o)
            reset(std::exchange(o.FPtr, nullptr));
        return *this;
    }

    T *get() const { return FPtr; }
    T *operator->() const { return FPtr; }
    explicit operator bool() const { return FPtr != nullptr; }

    void reset(T *p = nullptr)
    {
        T *old = std::exchange(FPtr, p);
        if (!old)
            return;
        if constexpr (requires { old->release(); })
            old->release();
        else
            old->dispose();
    }
    // The interface was ended and freed by the client library: nothing left to release.
    void Forget() { FPtr = nullptr; }

private:
    T *FPtr = nullptr;
};

} // namespace Db
