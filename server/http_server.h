// The back end's face to the game: content, game server, rank board and event collector on one loopback port.
#pragma once

#include <functional>
#include <string>

#include "catalog.h"
#include "database.h"
#include "event_collector.h"

struct BackEnd {
    std::string apiToken, rankToken;
    Catalog catalog;
    Database database;
    EventCollector collector;
};

/// Takes the port (0: any free one), tells `onReady` the base address, and serves for as long as the process lives.
void Serve(BackEnd& backEnd, int port, const std::function<void(const std::string&)>& onReady);
