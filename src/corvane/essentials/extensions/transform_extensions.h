#pragma once

#include "corvane/essentials/extensions/vector_extensions.h"
#include "corvane/prelude.h"
#include "engine/ui/rect_transform.h"

namespace Corvane::TransformExtensions {

using VectorExtensions::Replacement;

/// Zeroes the local position and rotation; the scale stays.
void ResetLocal(SceneObject& self);
void ResetScale(SceneObject& self);

void SetX(SceneObject& self, float x);
void SetY(SceneObject& self, float y);
void SetZ(SceneObject& self, float z);
void SetPosition(SceneObject& self, Replacement x = {}, Replacement y = {}, Replacement z = {});

void SetLocalX(SceneObject& self, float x);
void SetLocalY(SceneObject& self, float y);
void SetLocalZ(SceneObject& self, float z);
void SetLocalPosition(SceneObject& self, Replacement x = {}, Replacement y = {}, Replacement z = {});

// Insets from the anchors: a positive one moves its edge inward.
void SetLeft(Engine::RectTransform& rect, float left);
void SetRight(Engine::RectTransform& rect, float right);
void SetTop(Engine::RectTransform& rect, float top);
void SetBottom(Engine::RectTransform& rect, float bottom);
void SetVertical(Engine::RectTransform& rect, float top, float bottom);
void SetHorizontal(Engine::RectTransform& rect, float left, float right);
void SetSize(Engine::RectTransform& rect, Replacement top, Replacement bottom, Replacement left,
             Replacement right);

void SetSizeDelta(Engine::RectTransform& rect, Replacement width = {}, Replacement height = {});

/// Moves `self` onto a target that may be moving, or to where it last was once it is destroyed.
Tween DoTargetMove(SceneObject& self, Handle<SceneObject> target, float duration);

}  // namespace Corvane::TransformExtensions
