#pragma once

#include "platform/audio/sound.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace strivane {

/// The sounds that are playing, and their sum. One thread may render while another steers.
///
/// A voice never clicks: it glides to each new gain, and out when it is held or stopped. The sum never clips: a limiter
/// turns it down where it would.
class VoiceBank {
public:
    using Id = std::uint64_t;

    /// The voice waits for its first Steer, and starts at that gain.
    Id Add(std::shared_ptr<const Sound> sound, bool loop);
    /// A voice that is held keeps its place in the sound.
    void Steer(Id id, float gain, bool held);
    void Stop(Id id);
    /// False once it has played to its end or was stopped.
    bool IsAlive(Id id) const;
    /// Frees the voices that have ended, so that the rendering thread never has to.
    void Sweep();

    /// Plays on by as many stereo frames as `output` holds.
    void Render(std::span<std::int16_t> output);
    /// Plays on with nobody listening, at next to no cost.
    void Skip(std::size_t frames);

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;
        bool loop = false;
        std::size_t position = 0;
        float gain = 0;
        float wantedGain = 0;
        bool started = false;
        bool held = true;
        bool stopped = false;

        bool HasEnded() const { return position >= sound->Frames() || (stopped && gain == 0); }
        bool IsMoving() const { return !HasEnded() && !(held && gain == 0); }
        void Move(std::size_t frames);
        void AddTo(std::span<float> sum);
    };

    void Limit(std::span<const float> sum, std::span<std::int16_t> output);

    mutable std::mutex _mutex;
    std::map<Id, Voice> _voices;
    Id _lastId = 0;
    float _limiterGain = 1;
};

} // namespace strivane
