#pragma once

#include <memory>
#include <stdexcept>

struct PlatformOptions;

/// A part of the platform that has state. `Platform` owns them all, so each run starts afresh.
class Service {
public:
    Service() = default;
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    virtual void Poll(double /*seconds*/) {}
    virtual void WaitUntilIdle() {}
    virtual void SetPaused(bool /*paused*/) {}
    virtual void HoldResults(bool /*held*/) {}
};

/// A service that its module's free functions can reach while it lives.
template <class Self>
class SoleService : public Service {
public:
    static Self* Find() { return static_cast<Self*>(instance); }

    static Self& Get() {
        if (!instance) throw std::logic_error("This needs a running Platform.");
        return *Find();
    }

protected:
    SoleService() {
        if (instance) throw std::logic_error("Only one Platform can run at a time.");
        instance = this;
    }
    ~SoleService() override { instance = nullptr; }

private:
    static inline SoleService* instance = nullptr;
};

std::unique_ptr<Service> StartFolders(const PlatformOptions& options);
std::unique_ptr<Service> StartWallClock();
std::unique_ptr<Service> StartPrefs();
std::unique_ptr<Service> StartAnalytics();
std::unique_ptr<Service> StartAudio();
std::unique_ptr<Service> StartHttp();
std::unique_ptr<Service> StartAds();
std::unique_ptr<Service> StartPlugins();
