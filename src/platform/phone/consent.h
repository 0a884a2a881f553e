#pragma once

#include <functional>
#include <optional>
#include <string>

/// The privacy consent service. The desktop's ads collect nothing, so no form is ever required.
namespace Consent {

/// Called on the main thread in a later frame, with the error if there was one.
using Done = std::function<void(const std::optional<std::string>& error)>;

void UpdateInformation(Done done);
void LoadAndShowFormIfRequired(Done dismissed);
bool CanRequestAds();

}  // namespace Consent
