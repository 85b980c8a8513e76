/*
 * Adds component classes to the registry that the caller passes in. The classes are template
 * arguments, so each has to be declared by one of the includes before it can be listed.
 */
#include "backend/components.h"

#include "backend/ads_manager.h"
#include "backend/api_server.h"
#include "backend/cloud_save.h"
#include "backend/connection_probe.h"
#include "backend/entity_groups.h"
#include "backend/league_client.h"
#include "backend/sign_in.h"
#include "core/data_initialize.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void RegisterBackendComponents(ComponentRegistry& registry) {
    registry.Add<KovatrimAPIServer, KovatrimAPISaveLoad, KovatrimAPILeaderBored, KovatrimAPIGroups, ConnectionAPI>();
    registry.Add<FaceBookScript, AdsManager, AddHelper, KovatrimAdsHelper, SecondAdsHelper>();
}

} // namespace strivane
