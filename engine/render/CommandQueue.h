#pragma once

#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

class Painter;

/// The renderer's list of what is still to be painted. It joins neighbours into batches and orders by global z.
class CommandQueue {
public:
    using Step = std::function<void()>;

    /// The vertices are in world space.
    void addTriangles(const Material& material, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                      float globalZ, bool pixelExact = false);
    void addStep(Step step, float globalZ);

    /// The steps, where given, stay first and last however the commands between them are ordered.
    void beginGroup(float globalZ, Step first = {});
    void endGroup(Step last = {});

    /// Paints and forgets all commands. Groups that are open stay open.
    void run(Painter& painter);

private:
    struct Command {
        float globalZ;
        std::variant<Batch, Step> work;
    };

    struct Group {
        size_t firstCommand;
        float globalZ;
    };

    Batch& findBatch(const Material& material, bool opaque, size_t vertexCount, float globalZ);
    static void sortByGlobalZ(std::span<Command> commands);

    std::vector<Command> m_commands;
    std::vector<Group> m_groups;
    std::vector<Vertex> m_vertices;
    std::vector<uint16_t> m_indices;
    /// Whether the last command is a batch that may still grow.
    bool m_batchOpen = false;
};

}  // namespace engine
