// The values that the build decides: see cmake/Settings.cmake and cmake/Tables.cmake.

#include "core/const_variable.h"
#include "economy/economy_script.h"

namespace strivane {

extern const char* const kCatalogueDigest;

const char* const ConstVariable::BackEnd::TitleId = STRIVANE_TITLE_ID;

std::string EconomyScript::PinDES = STRIVANE_PIN_DES;
std::string EconomyScript::InitializerPinDES = STRIVANE_INITIALIZER_DES;
std::string EconomyScript::PinDES3 = STRIVANE_PIN_DES3;
std::string EconomyScript::InitializerPinDES3 = STRIVANE_INITIALIZER_DES3;
std::string EconomyScript::hash = kCatalogueDigest;

} // namespace strivane
