#pragma once

#include <memory>

namespace Orvix {

/// What a service's getter does when the service does not exist yet.
enum class IfMissing { Create, GiveNull };

/// Destroys every service, the one whose creation ended last first. The getters make new ones afterwards.
void DestroyAllServices();

/// The holder of one process-wide object that is made on first use and lives until the framework shuts down.
class CService {
public:
    CService(const CService&) = delete;
    CService& operator=(const CService&) = delete;

protected:
    constexpr CService() = default;
    virtual ~CService() { Unlink(); }

    virtual void DestroyInstance() = 0;

    /// Enters the holder as the newest of those that DestroyAllServices will visit.
    void Link();
    void Unlink();

private:
    friend void DestroyAllServices();

    CService* fNext = nullptr;
};

/// The holder of a service of type T; a static object inside the service's getter.
///
///     CReporter* TheReporter(IfMissing ifMissing) {
///         static CServiceT<CReporter> service;
///         return service.Get(ifMissing);
///     }
template <class T>
class CServiceT : public CService {
public:
    constexpr CServiceT() = default;
    ~CServiceT() override { fInstance.reset(); }

    T* Get(IfMissing ifMissing) {
        if (!fInstance && ifMissing == IfMissing::Create) {
            fInstance = CreateInstance();
            Link();
        }
        return fInstance.get();
    }

    /// Replaces the instance, if there is one, and keeps its place in the order of destruction.
    /// When the creation throws, the holder is left without an instance.
    void Recreate() {
        if (!fInstance) return;
        DestroyInstance();
        fInstance = CreateInstance();
    }

protected:
    virtual std::unique_ptr<T> CreateInstance() { return std::make_unique<T>(); }
    void DestroyInstance() override { fInstance.reset(); }

private:
    std::unique_ptr<T> fInstance;
};

}  // namespace Orvix
