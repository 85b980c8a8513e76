#pragma once

#include "report.h"

namespace strivane::bench {

struct ServerLoad {
    int seconds = 10;
    int presence = 2000;
    int races = 200;
};

/// Starts a server on a fresh database and measures it through the game's own clients. Throws when the server drops a
/// client, refuses a request or stops answering.
Report MeasureServer(const ServerLoad& load);

} // namespace strivane::bench
