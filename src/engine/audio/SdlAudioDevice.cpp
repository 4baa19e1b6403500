/*
 * Opens a stereo float output and feeds it mono frames through SDL's queue. Open starts the audio
 * subsystem and the destructor stops it, after closing the device. Write first measures what is
 * still queued, then drops the new frames, puts silence before them or simply appends them.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 2;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio output (") + SDL_GetError() + "); the game plays in silence");
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioMixer::kListeningSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // frames are queued from the main thread
  SDL_AudioSpec obtained{};
  // Only the frequency may differ from what was asked, so Write can count on floats and kChannels
  // and needs just the obtained rate.
  const SDL_AudioDeviceID device =
      SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device == 0) {
    Log::Warning(std::string("no audio output (") + SDL_GetError() + "); the game plays in silence");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens a device paused, and the queue would not drain until this call.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, obtained.freq));
}

SdlAudioDevice::~SdlAudioDevice() {
  SDL_CloseAudioDevice(m_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Write(std::span<const float> frames) {
  const std::uint32_t waiting = SDL_GetQueuedAudioSize(m_device);
  const double bytesPerSecond = static_cast<double>(m_sampleRate) * kChannels * sizeof(float);
  // At 48000 Hz a second is 384000 bytes, so the limit is 96000; beyond it the whole write is
  // dropped.
  if (waiting > kMaximumQueueSeconds * bytesPerSecond) return;
  m_stereo.clear();
  if (waiting == 0) m_stereo.resize(static_cast<std::size_t>(kCushionSeconds * m_sampleRate) * kChannels);
  for (float frame : frames) m_stereo.insert(m_stereo.end(), kChannels, frame);
  const bool queued =
      SDL_QueueAudio(m_device, m_stereo.data(), static_cast<std::uint32_t>(m_stereo.size() * sizeof(float))) == 0;
  // The exchange runs only on a failure, so the first one is logged and later ones are not.
  if (!queued && !std::exchange(m_failureReported, true))
    Log::Warning(std::string("audio output failed: ") + SDL_GetError());
}

}  // namespace engine
