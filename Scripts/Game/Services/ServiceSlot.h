#pragma once
// One slot of the service registry: the services installed for interface I, the last one answering.
// Only ScopedService writes it, so every installed pointer is taken out again by its installer; main thread
// only, as every caller of the registry.
#include <algorithm>
#include <vector>

template <class I>
class ServiceSlot {
public:
    // None while nothing is installed.
    static I* current() { return s_installed.empty() ? nullptr : s_installed.back(); }
    static int installedCount() { return static_cast<int>(s_installed.size()); }

private:
    template <class>
    friend class ScopedService;
    static void push(I* service) { s_installed.push_back(service); }
    // Installers may end in any order: the last installation of that service goes.
    static void remove(I* service) {
        auto it = std::find(s_installed.rbegin(), s_installed.rend(), service);
        if (it != s_installed.rend()) s_installed.erase(std::next(it).base());
    }
    static inline std::vector<I*> s_installed;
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
