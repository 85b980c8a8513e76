/*
 * Keeps the enabled cameras in the Stage's list and works out their matrices. Neither matrix holds
 * the eye's position, so points must have Eye() subtracted first, as Project does.
 */
#include "platform/render/camera.h"

#include "platform/input/input.h"
#include "platform/render/stage.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace strivane {

Camera* Camera::Main() {
    const auto& cameras = Stage::Get().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->subject; });
    return found != cameras.rend() ? *found : nullptr;
}

std::optional<Vec3> Camera::Project(const Vec3& worldPoint) const {
    const Vec2 screen = Input::ScreenSize();
    // The far plane affects only clip z, which is not used here, so any distance beyond the near
    // one will do.
    const Vec4 clip = Projection(screen.x / screen.y, 2 * nearest) * ViewRotation() * Vec4(worldPoint - Eye(), 1);
    if (clip.w < nearest) {
        return std::nullopt;
    }
    return Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w);
}

Mat4 Camera::ViewRotation() const {
    const Mat4& placement = GetObject().DrawMatrix();
    Mat4 rotation;
    for (int axis = 0; axis < 3; ++axis) {
        // Normalising takes out the object's scale, without which the transpose would not be the
        // inverse.
        rotation[axis] = glm::normalize(placement[axis]);
    }
    return glm::transpose(rotation);
}

Mat4 Camera::Projection(float aspect, float farthest) const {
    // The picture of a subject is framed by its height alone.
    const float widening = subject ? 1 : std::max(1.0f, leastAspect / aspect);
    // At aspect 0.8 with leastAspect 1.6 the widening is 2, and 60 degrees of height become about
    // 98.
    const float angle = 2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * widening);
    return glm::perspectiveLH_NO(angle, aspect, nearest, farthest);
}

void Camera::OnEnabled() {
    Stage::Get().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Stage::Get().cameras, this);
}

} // namespace strivane
