#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The engine's everyday vocabulary, which the framework and the game use unqualified.
namespace Corvane {

using Engine::Color;
using Engine::Component;
using Engine::Ease;
using Engine::Event;
using Engine::Fields;
using Engine::Handle;
using Engine::Matrix;
using Engine::NextFrame;
using Engine::Routine;
using Engine::SceneObject;
using Engine::Task;
using Engine::Tween;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;
using Engine::Vec4;

}  // namespace Corvane
