#pragma once
// SDL's audio subsystem with the mixer opened on it; both closed again on destruction.
#include <memory>
#include <string>

namespace engine {

class MixerDevice {
  public:
    static constexpr const char* kSilentDriver = "dummy";

    // The driver SDL picks (or SDL_AUDIODRIVER names), else SDL's silent driver, logged once.
    // Null when neither opens (logged).
    static std::unique_ptr<MixerDevice> open();
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    const std::string& driverName() const { return driverName_; }

  private:
    explicit MixerDevice(std::string driverName) : driverName_(std::move(driverName)) {}
    std::string driverName_;
};

}  // namespace engine
