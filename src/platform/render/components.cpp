/*
 * Makes the render component types known to the registry in one call, so that the caller needs
 * none of their headers.
 */
#include "platform/render/components.h"

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scenery.h"
#include "platform/scene/component_registry.h"

namespace strivane {

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Camera, Lighting, ModelRenderer, ParticleEmitter, Scenery>();
}

} // namespace strivane
