#pragma once
// AppOpenAd: one loaded app-open ad of the house network. Show() puts it on screen once: it raises
// Presented, ImpressionRecorded and Paid, and Dismissed when it is closed; FailedToPresent instead
// when another ad is on screen, or the ad was dropped or shown before. Handlers run on the main
// thread and may drop their last reference to the ad.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/MediationNotice.h"

namespace sdk {

struct AdValue {
  std::string currencyCode;
  double value = 0;
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
 public:
  explicit AppOpenAd(std::string adUnit) : _adUnit(std::move(adUnit)) {}

  const std::string& adUnit() const { return _adUnit; }
  void Show();

  engine::Event<> Presented;
  engine::Event<> Dismissed;
  engine::Event<const AdError&> FailedToPresent;
  engine::Event<> ImpressionRecorded;
  engine::Event<const AdValue&> Paid;

 private:
  friend class HouseAdNetwork;
  std::string _adUnit;
  bool _spent = false;  // shown, or dropped by the network
};

}  // namespace sdk
