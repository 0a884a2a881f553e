// The endpoints of the game server and of the rank board; http_server.cpp gives each its path.
#pragma once

#include "call.h"

// user_endpoints.cpp
Json Ping(const Call& call);
Json Login(const Call& call);
Json BindGoogle(const Call& call);
Json UnbindApple(const Call& call);
Json SyncProgress(const Call& call);

// photo_endpoints.cpp
Json QueryPack(const Call& call);
Json BuyPack(const Call& call);
Json MarkDone(const Call& call);
Json QueryPhotoHashes(const Call& call);

// award_endpoints.cpp
Json AddExp(const Call& call);
Json AwardPhotoDone(const Call& call);
Json AwardLevelUp(const Call& call);
Json AwardWatchedAd(const Call& call);
Json AwardShare(const Call& call);
Json AwardLogin(const Call& call);
Json AwardLoginAfterAd(const Call& call);
Json SpinWheel(const Call& call);
Json QueryAdFreeTime(const Call& call);

// rank_endpoint.cpp
Json UploadScore(const Call& call);
