#pragma once
// Device services: vibration, opening a URL, ending the application. The host installs a backend;
// the default one logs; tests install a RecordingDevice.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;
    virtual void vibrate(float seconds) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void endApplication() = 0;
};

class Device {
public:
    static void vibrate(float seconds);
    static void openURL(const std::string& url);
    static void endApplication();
    static void setBackend(std::unique_ptr<DeviceBackend> backend);
    static DeviceBackend& backend();
};

// Logs every request; on the desktop opening a URL goes through SDL.
class DesktopDevice : public DeviceBackend {
public:
    void vibrate(float seconds) override;
    void openURL(const std::string& url) override;
    void endApplication() override;
};

class RecordingDevice : public DeviceBackend {
public:
    void vibrate(float seconds) override { vibrations.push_back(seconds); }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void endApplication() override { endRequests++; }
    std::vector<float> vibrations;
    std::vector<std::string> urls;
    int endRequests = 0;
};

} // namespace engine
