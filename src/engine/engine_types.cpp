#include "engine/engine_types.h"

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

void AddEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // Drawing

    // Animation

    // Interface
    types.Add<RectTransform, Canvas, CanvasGroup, Image, Label, Button, Mask, ScrollView, ProgressBar>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();

    // Physics and navigation
    types.Add<RigidBody, CircleCollider, BoxCollider>();
}

}  // namespace Engine
