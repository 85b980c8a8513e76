/*
 * Words the panics of Service, with the type's name demangled to be readable.
 */
#include "platform/base/service.h"

#include "platform/base/log.h"

#include <boost/core/demangle.hpp>

namespace strivane {

void PanicOverType(const char* before, const std::type_info& type, const char* after) {
    Panic(fmt::format("{}{}{}", before, boost::core::demangle(type.name()), after));
}

} // namespace strivane
