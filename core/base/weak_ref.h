#pragma once

#include <memory>

namespace Orvix {

/// The base of an object that a WeakRef can point to, however the object is owned.
class CWeakReferent {
public:
    CWeakReferent(const CWeakReferent&) = delete;
    CWeakReferent& operator=(const CWeakReferent&) = delete;

protected:
    CWeakReferent() = default;
    ~CWeakReferent() = default;

private:
    template <class T>
    friend class WeakRef;

    const std::shared_ptr<const void> fLife = std::make_shared<char>();
};

/// A borrowed pointer that turns null once its object has been destroyed. Hold one across a call that may delete
/// the object.
template <class T>
class WeakRef {
public:
    constexpr WeakRef() = default;
    WeakRef(T* object) : fObject(object) {
        if (object) fLife = static_cast<const CWeakReferent*>(object)->fLife;
    }

    T* Get() const { return fLife.expired() ? nullptr : fObject; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* fObject = nullptr;
    std::weak_ptr<const void> fLife;
};

}  // namespace Orvix
