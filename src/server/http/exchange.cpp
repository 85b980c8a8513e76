/*
 * Turns a Refusal into a JSON reply whose body repeats the number of its HTTP status.
 */
#include "server/http/exchange.h"

#include "wire/backend.h"
#include "wire/json.h"

namespace strivane::server {

Response Response::From(const Refusal& refusal) {
    const BackEndError error{static_cast<int>(refusal.status), refusal.word, refusal.what()};
    return {ToJson(error), kJson, refusal.status};
}

} // namespace strivane::server
