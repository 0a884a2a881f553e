#pragma once

#include <optional>
#include <string>
#include <vector>

/// Sets what the desktop's stand-ins for a phone answer, and tells what they were asked. For the driver and for tests;
/// it all lasts as long as the running `Platform`.
namespace StandIns {

/// The picture that the camera and the gallery give in an unattended run; nothing, as at first, cancels.
void SetPhoto(std::optional<std::string> path);

/// How a full-screen ad ends: after its countdown, closed early and without a reward, or without having shown.
enum class AdOutcome { Complete, Skip, Fail };
void SetAdOutcome(AdOutcome outcome);

/// Nothing makes the sign-in fail. Until this is called it gives the local account's token.
void SetSignInToken(std::optional<std::string> token);

/// Offline, the device reports no network and every remote transfer fails at once.
void SetOnline(bool online);

void SetSafeArea(float x, float y, float width, float height);

/// A name as `Device::SystemLanguage` gives it.
void SetLanguage(std::string language);
void SetMemoryMegabytes(int megabytes);
void SetNavigationBarHeight(int pixels);

/// Whether the app that a share is aimed at is installed, and whether the player goes through with the share.
enum class ShareOutcome { Shared, Cancelled, AppMissing };
void SetShareOutcome(ShareOutcome outcome);

/// What an unattended run would have opened (pages, mails, the review) and how many milliseconds it vibrated, in order.
const std::vector<std::string>& OpenedUrls();
const std::vector<int>& Vibrations();
/// The full-screen ads that showed, in order: "interstitial" or "rewarded".
const std::vector<std::string>& ShownAds();

}  // namespace StandIns
