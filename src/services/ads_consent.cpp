#include "services/ads_consent.h"

#include "core/strings.h"

bool HasAdsNetworkConsent(std::string_view additionalConsent) {
    // The version comes before the first "~", the consented ids between it and the next, one "." apart.
    const auto sections = Strings::Split(additionalConsent, '~');
    if (sections.size() < 2) return false;
    for (const std::string& id : Strings::Split(sections[1], '.')) {
        if (id == ADS_NETWORK_CONSENT_ID) return true;
    }
    return false;
}
