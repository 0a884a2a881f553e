#pragma once

#include <string_view>

/// The ads network's own id in the additional-consent text that the consent service keeps ("2~1.35.2878~dv.33").
inline constexpr std::string_view ADS_NETWORK_CONSENT_ID = "2878";

/// Whether the text names the ads network among the consented ones, as a whole id: "12878" does not count.
bool HasAdsNetworkConsent(std::string_view additionalConsent);
