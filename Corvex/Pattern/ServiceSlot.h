#pragma once
// One slot of the service registry: the services installed for interface I, the last one answering.
// Only ScopedService writes it, so every installed pointer is taken out again by its installer; main thread
// only, as every caller of the registry.
#include <algorithm>
#include <iterator>
#include <vector>

template <class I>
class ServiceSlot {
public:
    // None while nothing is installed.
    static I* current() { return installed().empty() ? nullptr : installed().back(); }
    static int installedCount() { return static_cast<int>(installed().size()); }
    // Whether any installed service, last installed first, answers yes; for a question every installed
    // service has a say in. The list is copied first, so an answer may install or uninstall.
    template <class Pred>
    static bool anyOf(Pred pred) {
        const std::vector<I*> list = installed();
        return std::any_of(list.rbegin(), list.rend(), [&](I* service) { return service && pred(service); });
    }

private:
    template <class>
    friend class ScopedService;
    static void push(I* service) { installed().push_back(service); }
    // Installers may end in any order: the last installation of that service goes.
    static void remove(I* service) {
        auto& list = installed();
        auto it = std::find(list.rbegin(), list.rend(), service);
        if (it != list.rend()) list.erase(std::next(it).base());
    }
    // Never destroyed, so an installer that ends during static destruction still finds its slot.
    static std::vector<I*>& installed() {
        static auto* list = new std::vector<I*>();
        return *list;
    }
};

// Installs a service for as long as it lives; the service installed before answers again afterwards.
//     ScopedService<ISoundService> m_installed{this};
template <class I>
class ScopedService {
public:
    ScopedService() = default;
    explicit ScopedService(I* service) { install(service); }
    ~ScopedService() { uninstall(); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

    // Replaces what this installer installed; nullptr just uninstalls.
    void install(I* service) {
        uninstall();
        m_service = service;
        if (m_service) ServiceSlot<I>::push(m_service);
    }
    void uninstall() {
        if (m_service) ServiceSlot<I>::remove(m_service);
        m_service = nullptr;
    }
    bool installed() const { return m_service != nullptr; }

private:
    I* m_service = nullptr;
};
