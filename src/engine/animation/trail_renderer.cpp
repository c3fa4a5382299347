/*
 * Records where the object has been and draws the path as a chain of quads from tail to head.
 * After each frame the points age, the present position is added if it is far enough from the
 * last, and the expired end is trimmed. Neighbouring quads share a rib, which leaves no gap at a
 * bend.
 */
#include "engine/animation/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Engine {
namespace {

/// World units; shorter steps have no dependable direction.
constexpr float kMinStep = 0.02F;

}  // namespace

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("material", material);
    fields.Optional("gradient", gradient);
    fields.Optional("lifetime", lifetime);
    fields.Optional("startWidth", startWidth);
    fields.Optional("endWidth", endWidth);
}

void TrailRenderer::Draw(Painter& painter) {
    // RibAt divides by the lifetime, so it must be above 0 here.
    if (!material || !material->texture || points.size() < 2 || lifetime <= 0) return;
    Rib behind = RibAt(0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Rib ahead = RibAt(i);
        painter.DrawQuad(*material->texture, {behind.right, ahead.right, ahead.left, behind.left},
                         material->additive);
        behind = ahead;
    }
}

void TrailRenderer::Clear() {
    points.clear();
}

float TrailRenderer::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1].position, points[i].position);
    return length;
}

void TrailRenderer::OnAfterFrame() {
    for (Point& point : points) point.age += Time::Delta();
    const Vec2 position = Object().Position();
    // Distance is taken from the last stored point, so slow motion adds up until it makes a step.
    if (points.empty() || glm::distance(position, points.back().position) >= kMinStep) {
        points.push_back({position});
    } else if (points.size() == 1) {
        // A lone point stays young while the object rests, or the first stretch after a long rest
        // would be trimmed almost entirely.
        points.back().age = 0;
    }
    TrimTail();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::TrimTail() {
    while (points.size() > 1 && points[1].age >= lifetime) points.erase(points.begin());
    // From here the lifetime lies between the two ages, so the division below cannot be by 0. With
    // a lifetime of 0.2 and ages 0.25 and 0.15, the tail moves halfway.
    if (points.size() < 2 || points[0].age <= lifetime) return;
    // The tail slides along the last stretch, or it would jump once a frame.
    const float expired = (points[0].age - lifetime) / (points[0].age - points[1].age);
    points[0] = {Lerp(points[0].position, points[1].position, expired), lifetime};
}

TrailRenderer::Rib TrailRenderer::RibAt(std::size_t index) const {
    const Point& point = points[index];
    // Spans both neighbours, so an inner rib follows the average direction of its bend; an end
    // uses its one neighbour.
    const Vec2 along =
        points[std::min(index + 1, points.size() - 1)].position - points[index == 0 ? 0 : index - 1].position;
    const float length = glm::length(along);
    const float fromHead = Clamp01(point.age / lifetime);
    const float halfWidth = Lerp(startWidth, endWidth, fromHead) / 2;
    // Coinciding neighbours give no direction, and the rib shrinks to a point.
    const Vec2 side = length > 0 ? Vec2(-along.y, along.x) * (halfWidth / length) : Vec2(0);
    const Color color = gradient.Evaluate(fromHead);
    // The picture is constant along x; its middle column keeps clear of its neighbours in the atlas.
    return {{point.position + side, {0.5F, 1}, color}, {point.position - side, {0.5F, 0}, color}};
}

}  // namespace Engine
