/*
 * Gives server code one exception for turning a request down, carrying an HTTP status, a short
 * fixed word and a sentence, with three checks that throw it when their condition is false.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace strivane::server {

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    InternalError = 500,
};

/// Thrown to turn a request down. The client is told all of it.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, const char* word, const std::string& why) : runtime_error(why), status(status), word(word) {}

    Status status;
    // Kept as a bare pointer, so the text must outlive the exception; the checks below pass string
    // literals.
    const char* word;
};

inline void RequireValid(bool valid, const char* rule) {
    if (!valid) {
        throw Refusal(Status::BadRequest, "InvalidRequest", rule);
    }
}

inline void RequireAllowed(bool allowed, const char* rule) {
    if (!allowed) {
        throw Refusal(Status::Forbidden, "NotAllowed", rule);
    }
}

inline void RequireRoom(bool room, const char* limit) {
    if (!room) {
        throw Refusal(Status::Conflict, "LimitReached", limit);
    }
}

} // namespace strivane::server
