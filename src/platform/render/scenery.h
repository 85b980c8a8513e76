#pragma once

#include "platform/render/model.h"
#include "platform/render/stage.h"

namespace strivane {

/// Draws all the still models on and below its object as a few large meshes, a chunk of the ground at a time, and
/// leaves out the shapes that are too far away to be made out. It takes over the models that are live when it is first
/// drawn; after that they follow only its own object, which may move and be switched off.
///
/// A chunk's meshes are made when it comes into view and dropped some time after it has left, so neither loading nor
/// memory grows with the length of the road.
class Scenery : public Drawable {
public:
    /// Takes the models over, if it has not yet. The renderer calls this before it asks any drawable to submit.
    void Gather();

    void OnEnabled() override;
    void Submit(DrawList& list) override;

private:
    struct Instance {
        std::shared_ptr<const Model> model;
        Mat4 matrix;
        Colour tint;
    };
    /// One shape of an instance.
    struct Piece {
        const Mesh* mesh;
        const Mesh::Span* span;
        std::uint32_t instance;
        float size;
    };
    struct Chunk {
        Bounds bounds;
        bool castsShadow = true;
        std::vector<Piece> pieces;
        /// Each has its largest shapes first.
        std::vector<Mesh> meshes;
        std::uint64_t lastNeeded = 0;
    };

    void Merge(Chunk& chunk) const;
    void SubmitChunk(DrawList& list, Chunk& chunk, const Mat4& matrix) const;

    std::vector<Instance> _instances;
    std::deque<Chunk> _chunks;
    bool _gathered = false;
};

} // namespace strivane
