/*
 * Holds fixed strings that end up in recorded analytics data, so changing a value splits its
 * history in two even though the code still compiles. The views point to string literals, which
 * live as long as the program, so they can be stored without a copy.
 */
#pragma once
// Analytics parameter names, and the ad placement names that every interstitial and rewarded
// video is shown and reported with.
#include <string_view>

namespace sdk {

struct AnalyticParamKey {
  // These three name parameters. The constants below them are values that go under PLACEMENT, as
  // LogAdShow in AnalyticsService.cpp does with the placement it is given.
  static constexpr std::string_view TIME = "time";
  static constexpr std::string_view LEVEL = "level";
  static constexpr std::string_view PLACEMENT = "placement";

  // Interstitials at the end of rounds.
  static constexpr std::string_view RUNNER_WIN_PLACEMENT = "runner_mode_win";
  static constexpr std::string_view RUNNER_LOSE_PLACEMENT = "runner_mode_lose";
  static constexpr std::string_view HUNTER_WIN_PLACEMENT = "hunter_mode_win";
  static constexpr std::string_view RUNNER_COLOR_WIN_PLACEMENT = "runner_color_win";
  static constexpr std::string_view RUNNER_COLOR_LOSE_PLACEMENT = "runner_color_lose";
  // Backup interstitials at the start of rounds.
  static constexpr std::string_view COLOR_MODE_INTER_BACKUP = "color_mode_inter_backup";
  static constexpr std::string_view RUNNER_MODE_INTER_BACKUP = "runner_mode_inter_backup";

  // Rewarded videos.
  static constexpr std::string_view HUNTER_MODE_REWARD_ROOM_PLACEMENT = "hunter_mode_reward_room";
  static constexpr std::string_view RUNNER_MODE_REWARD_ROOM_PLACEMENT = "runner_mode_reward_room";
  static constexpr std::string_view RUNNER_MODE_REWARD_SKIN_PLACEMENT = "runner_mode_reward_skin";
  // This and the next one are placements as well, though their names lack the suffix.
  static constexpr std::string_view RUNNER_MODE_MORE_PRIZE = "runner_mode_reward_more_prize";
  static constexpr std::string_view HUNTER_MODE_MORE_PRIZE = "hunter_mode_reward_more_prize";
  static constexpr std::string_view REWARD_PLAY_HUNTER_MODE_PLACEMENT = "reward_play_hunter_mode";
  static constexpr std::string_view REWARD_PLAY_COLOR_MODE_PLACEMENT = "reward_play_color_mode";
  // The value lacks the "reward_play_" start of the two above, so a query by that prefix does not
  // find it.
  static constexpr std::string_view REWARD_PLAY_HUNTER_MODE_IN_RUNNER_PLACEMENT = "hunter_mode_in_runner";
  static constexpr std::string_view REWARD_SPECIAL_ITEM = "reward_special_item";
  // The mode appears only in the constant's name, not in the recorded value.
  static constexpr std::string_view REWARD_STOP_COUNTDOWN_RUNNER_MODE = "reward_stop_countdown";
  static constexpr std::string_view REWARD_SKIN_IN_SHOP_PLACEMENT = "reward_skin";
};

}  // namespace sdk
