#pragma once

#include <cstdint>

namespace strivane {

class VoiceBank;

/// The system's audio device, which renders the voices on a thread of its own. Where there is no device, it says so in
/// the log and is never open.
class Speaker {
public:
    /// The voices must outlive it.
    explicit Speaker(VoiceBank& voices);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    /// Also false once the device has been unplugged.
    bool IsOpen() const;
    void SetPaused(bool paused) const;

private:
    bool _started;
    std::uint32_t _device = 0;
};

} // namespace strivane
