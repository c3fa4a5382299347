#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/trail_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/notice_area.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

void AddEngineTypes(TypeRegistry& types) {
    // Drawing
    types.Add<Camera, SpriteRenderer, TextRenderer, Material>();

    // Animation
    types.Add<TweenAnimation, Animator, ParticleSystem, TrailRenderer>();

    // Interface
    types.Add<RectTransform, Canvas, CanvasGroup, Image, Label, Button, Mask, ScrollView, ProgressBar,
              NoticeArea>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();

    // Physics and navigation
    types.Add<RigidBody, CircleCollider, BoxCollider, NavGraph, NavAgent, AvoidanceController>();
}

}  // namespace Engine
