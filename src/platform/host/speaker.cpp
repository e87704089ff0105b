/*
 * Plays one square wave through an SDL audio device that opens with the first sound. setTone() and
 * beep() only store values in atomics; fill(), called on SDL's audio thread, reads them for each
 * sample. After a failed open, setTone() and beep() make no new try until close() clears
 * openTried.
 */
#include "platform/host/speaker.h"

#include <atomic>
#include <cstdint>

#include "platform/host/sdl_library.h"

namespace speaker {

namespace {

constexpr int kAmplitude = 4000;  // a quiet square wave
constexpr unsigned kBeepHz = 880;
constexpr int kBeepMs = 100;

const sdl::Library* api = nullptr;
SDL_AudioDeviceID device = 0;
bool openTried = false;
int sampleRate = 0;
std::atomic<unsigned> toneHz{0};
std::atomic<int> beepSamplesLeft{0};
double phase = 0.0;  // only touched by the audio thread

void fill(void*, Uint8* stream, int bytes) {
    auto* out = reinterpret_cast<int16_t*>(stream);
    int samples = bytes / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < samples; ++i) {
        unsigned hz = toneHz.load(std::memory_order_relaxed);
        if (beepSamplesLeft.load(std::memory_order_relaxed) > 0) {
            hz = kBeepHz;
            beepSamplesLeft.fetch_sub(1, std::memory_order_relaxed);
        }
        if (hz == 0) {
            out[i] = 0;
            continue;
        }
        // The phase is the position within one cycle, from 0 to 1. At 880 Hz and 44100 samples a
        // second it grows by about 0.02, so a cycle takes about 50 samples, half high and half
        // low.
        phase += static_cast<double>(hz) / sampleRate;
        if (phase >= 1.0) phase -= static_cast<int>(phase);
        out[i] = static_cast<int16_t>(phase < 0.5 ? kAmplitude : -kAmplitude);
    }
}

}  // namespace

bool open() {
    if (device) return true;
    openTried = true;
    api = sdl::load(nullptr);
    if (!api) return false;
    if (api->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = fill;
    device = api->OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        api->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // fill() divides by sampleRate, so it is set while the device is still paused.
    sampleRate = have.freq;
    api->PauseAudioDevice(device, 0);
    return true;
}

void close() {
    openTried = false;
    if (!device) return;
    api->CloseAudioDevice(device);
    device = 0;
    api->QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// The device opens with the first sound, so a session that never beeps never
// touches the audio system.
bool ready() { return device || (!openTried && open()); }

}  // namespace

bool isOpen() { return device != 0; }

void setTone(unsigned hz) {
    // Silence needs no device, so 0 does not open one.
    if (hz != 0 && !ready()) return;
    toneHz.store(hz);
}

void beep() {
    // At 44100 Hz this is 4410 samples. A second beep restarts the count and does not add to it.
    if (ready()) beepSamplesLeft.store(sampleRate * kBeepMs / 1000);
}

}  // namespace speaker
