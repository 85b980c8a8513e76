/*
 * Turns many still models into a few merged meshes per patch of ground. Enabling puts the object
 * on the Stage's waiting list, Gather then sorts the shapes into chunks, and Submit runs on what
 * Gather left behind. Gathering stores just pointers and matrices; the costly merging waits until
 * a chunk is seen or its shadow is needed. Everything is kept in the object's own space, so moving
 * the object needs no new merge.
 */
#include "platform/render/scenery.h"

#include "platform/base/clock.h"
#include "platform/render/draw_list.h"
#include "platform/render/model_renderer.h"

#include <algorithm>
#include <map>

namespace strivane {
namespace {

constexpr float kChunkSide = 14;
/// A shape that would cover fewer pixels across is left out.
constexpr float kLeastPixels = 5;
constexpr float kLeastCasterSize = 0.3f;
constexpr std::uint64_t kFramesKeptUnseen = 120;

float SizeOf(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return std::max({size.x, size.y, size.z});
}

/// How many indices the shapes of at least this size take up.
std::uint32_t IndicesDownTo(const Mesh& mesh, float size) {
    // Relies on spans sorted largest first. With sizes 5, 2 and 0.4 starting at indices 0, 36 and
    // 72, a least size of 1 gives 72.
    const auto end =
        std::ranges::partition_point(mesh.Spans(), [&](const Mesh::Span& span) { return SizeOf(span.bounds) >= size; });
    return end != mesh.Spans().end() ? end->firstIndex : mesh.IndexCount();
}

// The object must be the root or below it, or the climb runs out of parents. The root's own
// transform is left out, as Submit applies it.
Mat4 MatrixWithin(const Object& object, const Object& root) {
    return &object == &root ? Mat4()
                            : MatrixWithin(*object.Parent(), root) *
                                  Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// Names the chunk of a shape. Long shapes have chunks of their own, or they would keep their neighbours in view.
std::tuple<int, int, bool> CellOf(const Bounds& bounds) {
    // Long means over 28, and such shapes use cells of 56. A centre at x = 20 falls in cell 1 if
    // short and cell 0 if long.
    const bool isLong = SizeOf(bounds) > 2 * kChunkSide;
    const Vec3 cell = glm::round(bounds.Centre() / (isLong ? 4 * kChunkSide : kChunkSide));
    return {static_cast<int>(cell.x), static_cast<int>(cell.z), isLong};
}

} // namespace

void Scenery::OnEnabled() {
    Drawable::OnEnabled();
    auto& waiting = Stage::Get().newScenery;
    std::erase(waiting, nullptr);
    // Being switched off and on again before Gather must not queue it twice.
    if (!_gathered && std::ranges::count(waiting, Handle(this)) == 0) {
        waiting.emplace_back(this);
    }
}

void Scenery::Gather() {
    if (std::exchange(_gathered, true)) {
        return;
    }
    std::map<std::pair<std::tuple<int, int, bool>, bool>, Chunk> cells;
    for (ModelRenderer* renderer : GetObject().GetAll<ModelRenderer>()) {
        if (!renderer->IsLive() || !renderer->IsStill() || renderer->GetObject().GetInParents<Scenery>() != this) {
            continue;
        }
        renderer->Retire();
        // An index, as pointers into the vector would break when it grows.
        const auto index = static_cast<std::uint32_t>(_instances.size());
        _instances.push_back(
            {renderer->model.shared, MatrixWithin(renderer->GetObject(), GetObject()), renderer->tint});
        for (const Mesh& mesh : renderer->model.shared->joints.front().meshes) {
            for (const Mesh::Span& span : mesh.Spans()) {
                const Bounds bounds = span.bounds.Transformed(_instances.back().matrix);
                Chunk& chunk = cells[{CellOf(bounds), renderer->castsShadow}];
                chunk.bounds.Add(bounds);
                chunk.castsShadow = renderer->castsShadow;
                chunk.pieces.push_back({&mesh, &span, index, SizeOf(bounds)});
            }
        }
    }
    for (auto& [cell, chunk] : cells) {
        _chunks.push_back(std::move(chunk));
    }
}

void Scenery::Merge(Chunk& chunk) const {
    // Every merged mesh inherits this order, which IndicesDownTo depends on.
    std::ranges::stable_sort(chunk.pieces, std::greater(), &Piece::size);
    for (const Piece& piece : chunk.pieces) {
        const Instance& instance = _instances[piece.instance];
        MeshFor(chunk.meshes, piece.mesh->GetMaterial())
            .AddCopy(*piece.mesh, *piece.span, instance.matrix, instance.tint);
    }
}

void Scenery::Submit(DrawList& list) {
    const Mat4& matrix = GetObject().DrawMatrix();
    for (Chunk& chunk : _chunks) {
        SubmitChunk(list, chunk, matrix);
        // The pieces stay, so Merge can rebuild the meshes. A chunk submitted in this frame has
        // just renewed lastNeeded, so no mesh the list points to is dropped here.
        if (Clock::Frame() > chunk.lastNeeded + kFramesKeptUnseen) {
            chunk.meshes.clear();
        }
    }
}

void Scenery::SubmitChunk(DrawList& list, Chunk& chunk, const Mat4& matrix) const {
    const Bounds bounds = chunk.bounds.Transformed(matrix);
    const bool seen = list.Sees(bounds);
    const bool casts = chunk.castsShadow && list.NeedsShadowOf(bounds);
    if (!seen && !casts) {
        return;
    }
    chunk.lastNeeded = Clock::Frame();
    if (chunk.meshes.empty()) {
        Merge(chunk);
    }
    const float distance = bounds.DistanceTo(list.eye);
    const float scale = glm::length(Vec3(matrix[0]));
    for (const Mesh& mesh : chunk.meshes) {
        if (casts && mesh.GetMaterial().blend == Blend::Solid) {
            // The count does not depend on distance, so the list stays equal from frame to frame
            // and ShadowMap can keep its still layer.
            list.stillCasters.push_back({&mesh, IndicesDownTo(mesh, kLeastCasterSize / scale), matrix});
        }
        // At 100 away with 1000 pixels per metre, 5 pixels are 0.5; a scale of 2 makes that 0.25
        // in the chunk's space.
        const std::uint32_t count = IndicesDownTo(mesh, kLeastPixels * distance / list.pixelsPerMetre / scale);
        if (seen && count > 0) {
            list.Add({.mesh = &mesh, .indexCount = count, .matrix = matrix, .distance = distance});
        }
    }
}

} // namespace strivane
