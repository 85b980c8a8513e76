#pragma once

#include "platform/render/model.h"
#include "platform/render/stage.h"

namespace strivane {

/// Shows a model at its object. Each joint of the model becomes a descendant object of that name, there from
/// OnLoaded on: moving it moves that part, and deactivating it hides the part.
class ModelRenderer : public Drawable {
public:
    /// Change it with SetModel.
    ModelAsset model;
    /// Multiplies the model's colours.
    Colour tint;
    /// Below 1 the model is a ghost: what lies behind it shows through, but not its own far parts.
    float opacity = 1;
    /// Light added all over, times its alpha.
    Colour flash = kClear;
    /// How far the middle fades and leaves the outline, as of a bubble: 0..1.
    float hollow = 0;
    /// Adds its light to what is behind it.
    bool additive = false;
    bool castsShadow = true;
    /// Part of the far view: it keeps its place relative to the camera's x and z, and haze does not swallow it.
    bool backdrop = false;
    /// Keeps it out of a Scenery above it, so that it can move, change or be switched off.
    bool moving = false;

    void SetModel(ModelAsset asset);
    /// The box around it in the world; empty where there is no GL.
    Bounds WorldBounds() const;

    /// Whether a Scenery may draw it instead.
    bool IsStill() const;
    /// For a Scenery that has taken it over: it draws nothing from now on.
    void Retire();

    void OnLoaded() override { MakeJoints(); }
    void OnEnabled() override;
    void Submit(DrawList& list) override;

    STRIVANE_FIELDS(ModelRenderer, model, tint, opacity, flash, hollow, additive, castsShadow, backdrop, moving)

private:
    void MakeJoints();
    void SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix) const;

    /// One for each joint of the model.
    std::vector<Handle<Object>> _joints;
    bool _retired = false;
};

} // namespace strivane
