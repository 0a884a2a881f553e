/*
 * Answers every consent request with success and always allows ads.
 */
#include "platform/phone/consent.h"

#include "platform/main_queue.h"

namespace Consent {
namespace {

void Succeed(Done done) {
    // Posted, not called directly, so `done` never runs inside the request.
    MainQueue::Post(std::bind(std::move(done), std::nullopt));
}

}  // namespace

void UpdateInformation(Done done) {
    Succeed(std::move(done));
}

void LoadAndShowFormIfRequired(Done dismissed) {
    Succeed(std::move(dismissed));
}

bool CanRequestAds() {
    return true;
}

}  // namespace Consent
