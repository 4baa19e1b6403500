#include "app/boot/GameApp.h"

#include <future>
#include <random>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/gles/SpriteLibrary.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/ui/LogConsole.h"
#include "engine/ui/SaveProblemNotice.h"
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

GameApp::GameApp(Options options) : m_options(std::move(options)), m_dataDirectory(m_options.dataDir) {
  try {
    Boot();
  } catch (...) {
    Shutdown();  // closes the store and the log file for the next boot
    throw;
  }
}

GameApp::~GameApp() { Shutdown(); }

void GameApp::Boot() {
  engine::Log::Reset();
  engine::Log::OpenFile(m_options.dataDir / "log.txt");
  m_content = game::GameContent::Load(m_options.contentDir);
  engine::Prefs::Open(m_options.dataDir / "prefs.db");
  // A windowed game draws its seed, so that players do not all play the same
  // rounds; headless games (tests, scripts) are reproducible from seed 1.
  const uint32_t seed = m_options.seed ? *m_options.seed : m_options.headless ? 1u : std::random_device{}();
  engine::Random::InitState(seed);
  engine::Log::Info("Seed " + std::to_string(seed) +
                    (m_options.seed || m_options.headless
                         ? std::string()
                         : " (drawn for this launch; --seed " + std::to_string(seed) + " plays it again)"));
  m_runtime = std::make_unique<engine::Runtime>();
  m_frame = 0;

  services::NetworkReachability::Get().SetReachable(!m_options.offline);
  services::PlatformSdk::Get().SetDataDirectory(m_options.dataDir);
  sdk::AnalyticsEventStore::Get().Open(m_options.dataDir);
  sdk::HouseAdNetwork::Get().LoadSettings(m_options.dataDir);
  engine::NavMeshCache::Shared().SetFolder(m_options.dataDir / "navmesh");

  StartDisplay();
  // A window opens its audio device on a thread of its own (where there is
  // none, SDL takes tens of milliseconds to give up) while the pictures are
  // made; SDL's video is up by now, so the two inits do not meet. A page has
  // no threads: it opens the device where it is taken.
#ifdef __EMSCRIPTEN__
  constexpr std::launch kOpenDevice = std::launch::deferred;
#else
  constexpr std::launch kOpenDevice = std::launch::async;
#endif
  std::future<std::unique_ptr<engine::AudioDevice>> device;
  if (!m_options.headless)
    device = std::async(kOpenDevice,
                        []() -> std::unique_ptr<engine::AudioDevice> { return engine::SdlAudioDevice::Open(); });
  // Losing the focus is the app going to the background; the ad network raises the app-state notice.
  m_platform->onFocusChanged += [](bool focused) { sdk::HouseAdNetwork::Get().SetApplicationPaused(!focused); };
  StartActions();
  engine::SaveProblemNotice::Create();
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
  StartAudio(device.valid() ? device.get() : nullptr);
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
// buttons (the primary one held as long as the key); the backquote key opens
// the log console.
void GameApp::StartActions() {
  engine::LogConsole& console = engine::LogConsole::Create();
  m_platform->onAction += [this, console = engine::Ref<engine::LogConsole>(console)](engine::PlatformAction action) {
    auto& input = m_runtime->Subsystem<engine::UIInput>();
    switch (action) {
      case engine::PlatformAction::Primary:
        input.HoldRole(engine::ButtonRole::Primary);
        break;
      case engine::PlatformAction::PrimaryReleased:
        input.ReleaseRole();
        break;
      case engine::PlatformAction::Back:
        input.PressRole(engine::ButtonRole::Back);
        break;
      case engine::PlatformAction::Console:
        if (console) console->Toggle();
        break;
    }
  };
}

void GameApp::StartAudio(std::unique_ptr<engine::AudioDevice> device) {
  const bool window = !m_options.headless;
  if (!device) device = std::make_unique<engine::SilentAudioDevice>();
  // Clips are made at the device's rate: a headless run's low rate makes them cheap.
  auto clips = std::make_shared<engine::ClipLibrary>(
      engine::ClipLibrary::Load(m_options.contentDir / "sounds", device->sampleRate()));
  clips->SetCacheFolder(m_options.dataDir / "clips");
  if (window) {
    // The lobby tune alone takes tens of milliseconds to make at the first
    // launch (later ones read it back): made before the first frame, no
    // sound's first play stalls one. Headless runs make a clip when it is
    // first heard, so a boot that plays little stays quick.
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
  engine::NavMeshCache::Shared().SetFolder({});  // the meshes stay in memory
  engine::Prefs::Close();
  engine::Log::CloseFile();
}

void GameApp::RunFrame() { RunFrame(kFrameSeconds); }

void GameApp::RunFrame(double seconds) {
  m_runtime->RunFrame(seconds);
  ++m_frame;
}

}  // namespace app
