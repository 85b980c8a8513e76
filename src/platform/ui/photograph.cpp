/*
 * Turns a template into a bitmap by instantiating it, capturing it through the camera its
 * Photograph names, and destroying it again. SizeOf reads only the template's data, so it makes no
 * objects.
 */
#include "platform/ui/photograph.h"

#include "platform/animation/animator.h"
#include "platform/data/read_data.h"
#include "platform/data/resources.h"
#include "platform/render/object_view.h"
#include "platform/render/window.h"
#include "platform/scene/world.h"

namespace strivane {

Vec2 Photograph::SizeOf(std::string_view templatePath) {
    const DataNode& fields = Resources::Get().Document("templates", templatePath).At("Photograph");
    return glm::clamp(ReadAs<Vec2>(fields.At("size")), 1.0f, static_cast<float>(Bitmap::kMaxSide));
}

Bitmap Photograph::Take(std::string_view templatePath) {
    const glm::ivec2 pixels = SizeOf(templatePath);
    // Without a window the bitmap still has the template's size, so callers that measure it get
    // the same answer.
    if (!Window::Exists()) {
        return Bitmap::Blank(pixels.x, pixels.y);
    }
    Object& studio = World::Instantiate(templatePath);
    AnimationRunner::Get().Pose();
    const Camera* camera = studio.Get<Photograph>()->camera.Get();
    Bitmap bitmap = camera != nullptr ? ObjectView().Capture(*camera, pixels.x, pixels.y) : Bitmap();
    studio.SetActive(false);
    studio.Destroy();
    // Checked only after the studio is put away, so that the exception leaves no objects behind in
    // the world.
    if (camera == nullptr) {
        throw DataError(std::string(templatePath) + ": a Photograph needs a camera");
    }
    return bitmap;
}

} // namespace strivane
