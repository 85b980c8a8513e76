#pragma once

#include "platform/base/service.h"

#include <string_view>

namespace strivane {

/// Opens web pages in the user's browser.
class Browser : public Service<Browser> {
public:
    enum class Mode { Launch, LogOnly };

    explicit Browser(Mode mode) : _mode(mode) {}

    /// Logs "Opening web page: <address>" and hands the address over, without waiting. An address may come from a
    /// server: anything but http and https is refused, and no shell reads it. False, and logged, when nothing opens.
    static bool Open(std::string_view address);

private:
    Mode _mode;
};

} // namespace strivane
