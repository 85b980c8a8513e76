#pragma once

#include "server/refusal.h"

#include <filesystem>
#include <functional>
#include <string>

namespace strivane::server {

/// What the pages need to know of an HTTP request.
struct Request {
    /// Else a GET, or a HEAD, which is answered as a GET without the body.
    bool isPost = false;
    /// Without the query.
    std::string path;
    std::string body;
    /// The ticket of the Authorization header.
    std::string ticket;
    std::string host;
    /// The client's IP address.
    std::string address;
};

struct Response {
    static constexpr const char* kText = "text/plain; charset=utf-8";
    static constexpr const char* kJson = "application/json";

    static Response From(const Refusal& refusal);

    std::string body;
    const char* contentType = kText;
    Status status = Status::Ok;
    /// When set, this file is sent in place of the body.
    std::filesystem::path file;
};

/// May throw a Refusal.
using Handler = std::function<Response(const Request&)>;

} // namespace strivane::server
