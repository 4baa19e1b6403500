#include "app/boot/GameApp.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/ui/LogConsole.h"
#include "engine/ui/UIInput.h"
#include "game/loading/ApplicationStart.h"
#include "game/pictures/ContentPictures.h"
#include "game/scenes/GameScenes.h"
#include "game/sprites/GameSprites.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "services/firebase/NetworkReachability.h"
#include "services/firebase/PlatformSdk.h"

namespace app {

GameApp::GameApp(Options options) : m_options(std::move(options)) {
  try {
    Boot();
  } catch (...) {
    Shutdown();  // closes the store and the log file for the next boot
    throw;
  }
}

GameApp::~GameApp() { Shutdown(); }

void GameApp::Boot() {
  std::filesystem::create_directories(m_options.dataDir);
  engine::Log::Reset();
  engine::Log::OpenFile(m_options.dataDir / "log.txt");
  m_content = game::GameContent::Load(m_options.contentDir);
  engine::Prefs::Open(m_options.dataDir / "prefs.db");
  engine::Random::InitState(m_options.seed);
  m_runtime = std::make_unique<engine::Runtime>();
  m_frame = 0;

  services::NetworkReachability::Get().SetReachable(!m_options.offline);
  services::PlatformSdk::Get().SetDataDirectory(m_options.dataDir);
  sdk::AnalyticsEventStore::Get().Open(m_options.dataDir);
  sdk::HouseAdNetwork::Get().LoadSettings(m_options.dataDir);

  StartDisplay();
  // Losing the focus is the app going to the background; the ad network raises the app-state notice.
  m_platform->onFocusChanged += [](bool focused) { sdk::HouseAdNetwork::Get().SetApplicationPaused(!focused); };
  StartActions();
  StartAudio();
  game::RegisterGameScenes(*m_runtime, *m_content);
  if (m_renderer) {
    auto registerPictures = [this] {
      game::RegisterContentPictures(*m_content, m_renderer->scene(), m_runtime->Subsystem<engine::SpriteLibrary>(),
                                    m_options.dataDir / "renders");
    };
#ifdef __EMSCRIPTEN__
    // A page shows its loading screen first: the pictures (a second or so on
    // a first visit) are made at the start of the second frame, long before
    // the lobby shows one.
    m_runtime->AddHook(engine::FramePhase::Input, [this, registerPictures] {
      if (m_frame == 1) registerPictures();
    });
#else
    registerPictures();
#endif
  }
  game::ApplicationStart::OnStartBeforeSceneLoad();
  m_runtime->LoadSceneNow("LoadingScene");
}

void GameApp::StartDisplay() {
  const bool window = !m_options.headless;
  if (!window && !m_options.offscreen) {
    m_platform = std::make_unique<engine::HeadlessPlatform>();
    return;
  }
  try {
    const std::filesystem::path stateFile = window ? m_options.dataDir / "window.json" : std::filesystem::path();
    m_platform = std::make_unique<engine::SdlPlatform>(
        *m_runtime, engine::WindowOptions{.offscreen = m_options.offscreen, .vsync = window, .stateFile = stateFile});
  } catch (const std::runtime_error& e) {
    if (window) throw NoWindow(e.what());
    throw;
  }
  m_renderer = std::make_unique<engine::GlesRenderer>(*m_runtime);
  game::RegisterGameSprites(m_runtime->Subsystem<engine::SpriteLibrary>(), *m_content);
  m_runtime->AddHook(engine::FramePhase::Render, [this] { m_renderer->Render(m_platform->drawableSize()); });
}

// Enter and Escape (a gamepad's A and B) press the screen's primary and back
// buttons; the backquote key opens the log console.
void GameApp::StartActions() {
  engine::LogConsole& console = engine::LogConsole::Create();
  m_platform->onAction += [this, console = engine::Ref<engine::LogConsole>(console)](engine::PlatformAction action) {
    auto& input = m_runtime->Subsystem<engine::UIInput>();
    switch (action) {
      case engine::PlatformAction::Primary: input.PressRole(engine::ButtonRole::Primary); break;
      case engine::PlatformAction::Back: input.PressRole(engine::ButtonRole::Back); break;
      case engine::PlatformAction::Console:
        if (console) console->Toggle();
        break;
    }
  };
}

void GameApp::StartAudio() {
  const bool window = !m_options.headless;
  std::unique_ptr<engine::AudioDevice> device;
  if (window) device = engine::SdlAudioDevice::Open();
  if (!device) device = std::make_unique<engine::SilentAudioDevice>();
  // Clips are made at the device's rate: a headless run's low rate makes them cheap.
  auto clips = std::make_shared<engine::ClipLibrary>(
      engine::ClipLibrary::Load(m_options.contentDir / "sounds", device->sampleRate()));
  if (window) {
    // The lobby tune alone takes tens of milliseconds to make: made before
    // the first frame, no sound's first play stalls one. Headless runs make a
    // clip when it is first heard, so a boot that plays little stays quick.
#ifdef __EMSCRIPTEN__
    // A page has no threads and must draw its loading screen at once: one
    // clip per frame, from the loading screen on.
    m_runtime->AddHook(engine::FramePhase::EndOfFrame, [clips] { clips->SynthesiseNext(); });
#else
    clips->SynthesiseAll();
#endif
  }
  engine::AudioMixer& mixer = m_runtime->Subsystem<engine::AudioMixer>();
  mixer.SetClips(std::move(clips));
  mixer.SetDevice(std::move(device));
}

void GameApp::Shutdown() {
  m_renderer.reset();
  m_platform.reset();
  m_runtime.reset();
  m_content.reset();
  engine::Prefs::Close();
  engine::Log::CloseFile();
}

void GameApp::RunFrame() { RunFrame(kFrameSeconds); }

void GameApp::RunFrame(double seconds) {
  m_runtime->RunFrame(seconds);
  ++m_frame;
}

}  // namespace app
