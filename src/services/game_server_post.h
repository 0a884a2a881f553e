#pragma once

#include <string>

#include "platform/http.h"

/// One form posted to the game server with its token, for the menus' own calls until the request layer serves them:
/// its replies are read by the caller, which polls the request once a frame.
Http::Request PostToGameServer(const std::string& path, const Http::Fields& form);

/// Sends a report whose reply nobody reads: it goes again 20 seconds after a transport failure, at most 10 times, and
/// its tries end with the run.
void ReportToGameServer(const std::string& path, const Http::Fields& form);
