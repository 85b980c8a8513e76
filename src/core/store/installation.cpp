/*
 * Settles the id that this installation logs in with, and keeps it both in memory and in the
 * store.
 */
#include "core/const_variable.h"
#include "core/store/scurity_core.h"
#include "platform/base/log.h"
#include "platform/storage/device.h"

namespace strivane {

using ConstVariable::BackEndPlayer::HashFaceBookId;
using ConstVariable::BackEndPlayer::HashIosId;

std::string ScurityCore::Installation::IdDevice() {
    // Once an id is in memory the store is not read again; the overload below always reads it.
    return sID.empty() ? Adopt(sc.Reading(HashFaceBookId)) : sID;
}

std::string ScurityCore::Installation::IdDevice(bool /*WithoutCheckId*/) {
    return Adopt(sc.Reading(CheckIdFacebook() ? HashFaceBookId : HashIosId));
}

bool ScurityCore::Installation::CheckIdFacebook() {
    return sc.Chicking(HashFaceBookId);
}

bool ScurityCore::Installation::CheckIdIOS() {
    return sc.Chicking(HashIosId);
}

std::string ScurityCore::Installation::Adopt(std::string linkedId) {
    try {
        // A linked id comes first, then the stored one, then the device's own.
        std::string id = linkedId.empty() ? sc.Reading(INSTALLATION) : std::move(linkedId);
        if (id.empty()) {
            id = Device::UniqueId();
        }
        sc.Writing(INSTALLATION, id);
        // Set after the write, so if that throws, the former id remains and is returned.
        sID = std::move(id);
    } catch (const std::exception&) {
        LogError("Error in function installation.");
    }
    return sID;
}

} // namespace strivane
