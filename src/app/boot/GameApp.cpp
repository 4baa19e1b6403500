#include "app/boot/GameApp.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/loading/ApplicationStart.h"
#include "game/scenes/GameScenes.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/analytics/AnalyticsEventStore.h"
#include "services/firebase/NetworkReachability.h"
#include "services/firebase/PlatformSdk.h"

namespace app {

GameApp::GameApp(Options options) : m_options(std::move(options)) { Boot(); }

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

  game::RegisterGameScenes(*m_runtime, *m_content);
  game::ApplicationStart::OnStartBeforeSceneLoad();
  m_runtime->LoadSceneNow("LoadingScene");
}

void GameApp::Shutdown() {
  m_runtime.reset();
  m_content.reset();
  engine::Prefs::Close();
  engine::Log::CloseFile();
}

void GameApp::RunFrame() {
  m_runtime->RunFrame(kFrameSeconds);
  ++m_frame;
}

}  // namespace app
