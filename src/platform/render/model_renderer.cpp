/*
 * Gives a model's joints objects in the scene and submits their meshes for drawing. MakeJoints
 * fills _joints in the order of the model's joints, and the other methods use one index for both
 * lists, so the model and _joints have to change together, as in SetModel. On drawing, each active
 * joint's matrix goes with its meshes to SubmitMesh, which sorts them into the backdrop, the
 * shadow casters and the visible items.
 */
#include "platform/render/model_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/world.h"

namespace strivane {
namespace {

/// The shadow map is too coarse for the shadows of a figure's parts on each other, which would flicker as it moves.
constexpr float kFigureShadowGap = 0.9f;

} // namespace

void ModelRenderer::SetModel(ModelAsset asset) {
    model = std::move(asset);
    MakeJoints();
}

void ModelRenderer::MakeJoints() {
    _joints.clear();
    if (!model.shared) {
        // With no model the list stays empty, so the loops elsewhere never reach the null pointer.
        return;
    }
    const auto& joints = model.shared->joints;
    // The model's first joint is this renderer's own object, which keeps its placement; the loop
    // starts at the second.
    _joints.emplace_back(GetObject());
    for (auto joint = joints.begin() + 1; joint != joints.end(); ++joint) {
        // It is there already in a copy, and where a template hangs something on it.
        Object& parent = *_joints[joint->parent];
        Object* found = parent.Find(joint->name);
        Object& object = found != nullptr ? *found : World::Create(joint->name, &parent);
        object.SetLocalPosition(joint->position);
        object.SetLocalRotation(joint->rotation);
        object.SetLocalScale(joint->scale);
        _joints.emplace_back(object);
    }
}

Bounds ModelRenderer::WorldBounds() const {
    Bounds bounds;
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        for (const Mesh& mesh : model.shared->joints[i].meshes) {
            if (_joints[i]) {
                bounds.Add(mesh.Extent().Transformed(_joints[i]->WorldMatrix()));
            }
        }
    }
    return bounds;
}

bool ModelRenderer::IsStill() const {
    return !_retired && !moving && !backdrop && _joints.size() == 1 && flash.a <= 0 &&
           Appearance{tint.WithAlpha(tint.a * opacity), flash, hollow, additive}.IsSolid();
}

void ModelRenderer::Retire() {
    // The flag outlasts switching the object off and on: OnEnabled then no longer passes the call
    // on to Drawable.
    _retired = true;
    LeaveStage();
}

void ModelRenderer::OnEnabled() {
    if (!_retired) {
        Drawable::OnEnabled();
    }
}

void ModelRenderer::Submit(DrawList& list) {
    for (std::size_t i = 0; opacity > 0 && i < _joints.size(); ++i) {
        if (const Object* joint = _joints[i].Get(); joint != nullptr && joint->IsActive()) {
            for (const Mesh& mesh : model.shared->joints[i].meshes) {
                SubmitMesh(list, mesh, joint->DrawMatrix());
            }
        }
    }
}

void ModelRenderer::SubmitMesh(DrawList& list, const Mesh& mesh, const Mat4& matrix) const {
    DrawItem item{&mesh, mesh.IndexCount(), matrix, {tint.WithAlpha(tint.a * opacity), flash, hollow, additive}};
    if (backdrop) {
        // Only x and z follow the eye, so climbing still changes the view of the backdrop. It
        // returns before the culling and shadow steps below.
        item.matrix[3] += Vec4(list.eye.x, 0, list.eye.z, 0);
        (item.IsSolid() ? list.backdrop : list.seeThroughBackdrop).push_back(item);
        return;
    }
    const Bounds bounds = mesh.Extent().Transformed(matrix);
    // Clips put a part away by shrinking it to nothing.
    constexpr float kPutAway = 0.003f;
    if (glm::length(bounds.Size()) < kPutAway) {
        return;
    }
    // This comes before the visibility test, because something out of view can still throw a
    // shadow into it.
    if (castsShadow && item.IsSolid() && list.NeedsShadowOf(bounds)) {
        list.movingCasters.push_back(item);
    }
    if (list.Sees(bounds)) {
        item.fine = true;
        item.distance = bounds.DistanceTo(list.eye);
        item.shadowGap = _joints.size() > 1 ? kFigureShadowGap : 0;
        list.Add(item);
    }
}

} // namespace strivane
