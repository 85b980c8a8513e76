#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/camera.h"

namespace strivane {

/// At the root of a template that stands for a picture: the template's objects are made, seen once through a camera
/// whose subject they are, and put away again. So a portrait is never out of step with its model.
class Photograph : public Component {
public:
    Handle<Camera> camera;
    /// In pixels.
    Vec2 size{512};

    /// The size of a template's picture, without taking it. Throws a DataError.
    static Vec2 SizeOf(std::string_view templatePath);
    /// Where there is no GL the picture is clear. Throws a DataError.
    static Bitmap Take(std::string_view templatePath);

    STRIVANE_FIELDS(Photograph, camera, size)
};

} // namespace strivane
