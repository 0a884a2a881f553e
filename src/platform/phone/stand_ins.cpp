/*
 * Each setter overwrites one field of the running `Environment`, and the getters hand out that
 * service's own lists. A new answer therefore holds for whatever reads the field next, and undoes
 * nothing that was already decided from the old one.
 */
#include "platform/phone/stand_ins.h"

#include "platform/detail/environment.h"

namespace StandIns {

void SetPhoto(std::optional<std::string> path) {
    Environment::Get().photo = std::move(path);
}

void SetAdOutcome(AdOutcome outcome) {
    Environment::Get().adOutcome = outcome;
}

void SetSignInToken(std::optional<std::string> token) {
    Environment::Get().signInToken = std::move(token);
}

void SetOnline(bool online) {
    Environment::Get().online = online;
}

void SetSafeArea(float x, float y, float width, float height) {
    Environment::Get().safeArea = {x, y, width, height};
}

void SetLanguage(std::string language) {
    Environment::Get().language = std::move(language);
}

void SetMemoryMegabytes(int megabytes) {
    Environment::Get().memoryMegabytes = megabytes;
}

void SetNavigationBarHeight(int pixels) {
    Environment::Get().navigationBarHeight = pixels;
}

void SetShareOutcome(ShareOutcome outcome) {
    Environment::Get().shareOutcome = outcome;
}

// The reference leads into the `Environment`, so it shows later entries too, and must not be kept
// beyond the life of the `Platform`.
const std::vector<std::string>& OpenedUrls() {
    return Environment::Get().openedUrls;
}

const std::vector<int>& Vibrations() {
    return Environment::Get().vibrations;
}

const std::vector<std::string>& ShownAds() {
    return Environment::Get().shownAds;
}

}  // namespace StandIns
