/*
 * Records triangles and steps as commands, then sorts and paints them in `run`. All batches share
 * one vertex and one index array and refer to stretches of them, so commands can be reordered
 * without moving geometry. A finished group is sorted within itself and then given a single z,
 * which lets the stable sorts outside treat it as one block. Each `endGroup` needs a `beginGroup`
 * before it.
 */
#include "engine/render/CommandQueue.h"

#include <algorithm>

#include "engine/render/Painter.h"

namespace engine {
namespace {

/// As many as 16-bit indices can reach.
constexpr size_t kMaxBatchVertices = 1 << 16;

// Additive and other blends let the background through even at full alpha, and a custom program
// may output any alpha, so neither qualifies.
bool hidesWhatIsUnder(const Material& material) {
    const bool laysOver = material.blend == kBlendPremultiplied || material.blend == kBlendStraight;
    return laysOver && !material.program && (!material.texture || material.texture->isOpaque());
}

}  // namespace

void CommandQueue::addTriangles(const Material& material, std::span<const Vertex> vertices,
                                std::span<const uint16_t> indices, float globalZ, bool pixelExact) {
    // Bytes joined by AND stay 255 only if every one of them is 255, so one pass finds out whether
    // all vertices are opaque and white.
    uint8_t commonAlpha = 255, commonColor = 255;
    for (const Vertex& vertex : vertices) {
        commonAlpha &= vertex.color.a;
        commonColor &= vertex.color.r & vertex.color.g & vertex.color.b;
    }
    // Has to run before the geometry is appended, because a new batch takes the present array
    // sizes as its start.
    Batch& batch = findBatch(material, commonAlpha == 255 && hidesWhatIsUnder(material), vertices.size(), globalZ);
    batch.tinted |= (commonAlpha & commonColor) != 255;
    batch.pixelExact &= pixelExact;
    batch.indexCount += indices.size();

    // If the batch starts at vertex 100 and the array holds 104, the base is 4 and index 2 is
    // stored as 6.
    const size_t base = m_vertices.size() - batch.firstVertex;
    for (const uint16_t index : indices) m_indices.push_back(static_cast<uint16_t>(base + index));
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

Batch& CommandQueue::findBatch(const Material& material, bool opaque, size_t vertexCount, float globalZ) {
    // An open batch guarantees that the last command holds a `Batch`, which the `std::get` below
    // relies on.
    if (m_batchOpen && m_commands.back().globalZ == globalZ) {
        auto& last = std::get<Batch>(m_commands.back().work);
        // A batch of 65532 vertices still takes a quad, whose last index is then 65535; the next
        // quad opens a new batch.
        const bool hasRoom = m_vertices.size() - last.firstVertex + vertexCount <= kMaxBatchVertices;
        if (hasRoom && last.opaque == opaque &&
            material == Material{last.texture, last.blend, last.program, last.uniforms}) {
            return last;
        }
    }
    m_batchOpen = true;
    m_commands.push_back({globalZ, Batch{.texture = material.texture,
                                         .program = material.program,
                                         .uniforms = material.uniforms,
                                         .blend = material.blend,
                                         .opaque = opaque,
                                         .firstVertex = m_vertices.size(),
                                         .firstIndex = m_indices.size()}});
    return std::get<Batch>(m_commands.back().work);
}

void CommandQueue::addStep(Step step, float globalZ) {
    // Closes the batch, so that triangles added later cannot join one that is painted before this
    // step.
    m_batchOpen = false;
    m_commands.push_back({globalZ, std::move(step)});
}

void CommandQueue::beginGroup(float globalZ, Step first) {
    addStep(std::move(first), globalZ);
    // Points just past the first step, which keeps that step out of the group's sorting.
    m_groups.push_back({m_commands.size(), globalZ});
}

void CommandQueue::endGroup(Step last) {
    const Group group = m_groups.back();
    m_groups.pop_back();
    const auto commands = std::span(m_commands).subspan(group.firstCommand);
    sortByGlobalZ(commands);
    // With one z they stay together, and in this order, in every later sort.
    for (Command& command : commands) command.globalZ = group.globalZ;
    addStep(std::move(last), group.globalZ);
}

void CommandQueue::sortByGlobalZ(std::span<Command> commands) {
    if (std::ranges::is_sorted(commands, {}, &Command::globalZ)) return;
    // Stable, so commands of equal z are painted in the order they were added.
    std::ranges::stable_sort(commands, {}, &Command::globalZ);
}

void CommandQueue::run(Painter& painter) {
    // Each open group is ordered on its own and stays last with its first step, since more of it is to come.
    std::span<Command> unordered = m_commands;
    // Goes from the innermost group outwards. With `firstCommand` at 4, commands from 4 on are
    // sorted, command 3 is the fixed first step, and 0 to 2 are left for the outer levels. The
    // index then becomes 0, because the list is emptied below and the group's remaining commands
    // start the next one.
    for (auto group = m_groups.rbegin(); group != m_groups.rend(); ++group) {
        sortByGlobalZ(unordered.subspan(group->firstCommand));
        unordered = unordered.first(group->firstCommand == 0 ? 0 : group->firstCommand - 1);
        group->firstCommand = 0;
    }
    sortByGlobalZ(unordered);

    if (!m_vertices.empty()) painter.uploadGeometry(m_vertices, m_indices);
    for (const Command& command : m_commands) {
        if (const auto* batch = std::get_if<Batch>(&command.work)) {
            painter.draw(*batch);
        } else if (const Step& step = std::get<Step>(command.work)) {
            step();
        }
    }
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_batchOpen = false;
}

}  // namespace engine
