#include "corvane/cv_hand/cv_hand.h"

#include "corvane/essentials/extensions/transform_extensions.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace Corvane {

void CVHand::Describe(Fields& fields) {
    fields.Required("spriteRenderer", spriteRenderer);
    fields.Optional("tapScale", tapScale);
    fields.Required("tapCurve", tapCurve);
    fields.Required("defaultSprite", defaultSprite);
    fields.Required("tapSprite", tapSprite);
    fields.Optional("manualControl", manualControl);
}

void CVHand::Show() {
    Require().spriteRenderer->Object().SetActive(true);
}

void CVHand::Hide() {
    Require().spriteRenderer->Object().SetActive(false);
}

void CVHand::SetPosition(Vec3 position) {
    Require().Object().SetPosition(position);
}

void CVHand::SetRotation(float angle) {
    Require().Object().SetRotation(angle);
}

void CVHand::SetScale(float scale) {
    CVHand& hand = Require();
    hand.Object().SetLocalScale(scale);
    hand.Scale = scale;
}

void CVHand::Reset() {
    TransformExtensions::ResetLocal(Require().Object());
}

Engine::RoutineHandle CVHand::PlayAnimation(Routine routine) {
    StopAnimation();
    Show();
    CVHand& hand = Require();
    hand.animation = hand.StartRoutine(std::move(routine));
    return hand.animation;
}

void CVHand::StopAnimation() {
    Require().animation.Stop();
    Hide();
}

void CVHand::SetPressing(bool pressing) {
    CVHand& hand = Require();
    hand.spriteRenderer->sprite = pressing ? hand.tapSprite : hand.defaultSprite;
}

void CVHand::ManualControl() {
    const Engine::Input& input = Engine::Input::Get();
    const Engine::Rect screen{{0, 0}, Engine::Screen::Get().Size()};
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!screen.Contains(input.MousePosition()) || !camera) return;

    SetPosition({camera->ScreenToWorld(input.MousePosition()), 0});
    if (input.WasPressed(Engine::Key::RightMouseButton)) {
        SceneObject& picture = spriteRenderer->Object();
        picture.SetActive(!picture.IsActiveSelf());
    }
    if (input.WasMousePressed()) PlayAnimation(Tap());
}

void CVHand::OnCreate() {
    Singleton::OnCreate();
    Hide();
    SetRotation(0);
    SetScale(1);
}

void CVHand::OnFrame() {
    if (manualControl) ManualControl();
}

}  // namespace Corvane
