/*
 * Plays the game with random input and checks its state along the way. Play draws weighted moves
 * through MakeMove until enough frames have passed. The moves choose a target with helpers such as
 * OnButton, inject events through Send and let time pass through Step, which counts the frames and
 * runs CheckFrame after each. `fingers` remembers where the pointers that Send put down are, and
 * `hasEditedProgress` that the console changed what the open scene was built on, until Relaunch
 * clears it.
 */
#include "soak/monkey.h"

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/services/debug_console.h"
#include "general/save_handler.h"
#include "soak/invariants.h"
#include "soak/survey.h"
#include "support/fight_app.h"
#include "support/tutorial_bot.h"

namespace Soak {
namespace {

using Dumbwaiter::Game::Item;
using Dumbwaiter::Game::Tile;
using Engine::Key;
using Engine::Vec2;
using Engine::Vec2i;

constexpr int kLastFinger = 2;

Vec2 ToWindow(Vec2 world) {
    return Engine::Camera::Main()->WorldToScreen(world) + Vec2(Engine::Screen::Get().Origin());
}

// Two pieces are of one kind when they share the same data object. Answers null if the piece is
// the only one of its kind.
const Item* TwinOf(const Item& piece) {
    for (const Item* other : AllActive<Item>()) {
        if (other != &piece && &other->Data() == &piece.Data()) return other;
    }
    return nullptr;
}

/// What an open scene has built itself on.
std::tuple<bool, bool, int> Progress() {
    using namespace Dumbwaiter::SaveHandler;
    return {IsFirstPlayTutorialCompleted(), IsHeroChooseTutorialCompleted(), GameReachedLevel()};
}

}  // namespace

int Monkey::Play(int frameCount) {
    // Step raises `frames`, and a move may take many of them, so the answer can exceed what was
    // asked for.
    for (frames = 0; frames < frameCount;) {
        MakeMove();
        // Now and then the next move's first event comes in the same frame as this one's last.
        if (!dice.OneIn(4)) Step(dice.Roll(1, 6));
        CheckScene();
    }
    return frames;
}

// The order matters: fingers go up, a frame handles that, the console closes, and edited progress
// gets a relaunch. The second that follows lets pieces settle before CheckHandsOff measures them.
void Monkey::LetGo() {
    while (!fingers.empty()) LiftFinger();
    Step();
    if (Engine::DebugConsole::Get().IsOpen()) TypeKey(Key::F1);
    if (hasEditedProgress) Relaunch();
    app.RunFor(1);
    CheckHandsOff();
}

void Monkey::MakeMove() {
    static constexpr std::pair<void (Monkey::*)(), int> kMoves[] = {
        {&Monkey::TapButton, 400},  {&Monkey::TapAnywhere, 160},    {&Monkey::Swipe, 120},
        {&Monkey::CarryPiece, 600}, {&Monkey::HoldFinger, 80},      {&Monkey::MoveHeldFinger, 120},
        {&Monkey::LiftFinger, 240}, {&Monkey::Wait, 120},           {&Monkey::FollowHand, 60},
        {&Monkey::PressKey, 20},    {&Monkey::LoseFocus, 20},       {&Monkey::Resize, 30},
        {&Monkey::UseConsole, 10},  {&Monkey::ChangeFrameRate, 10}, {&Monkey::LetGo, 20},
        {&Monkey::Relaunch, 3},     {&Monkey::SkipFloors, 12},
    };
    int total = 0;
    for (const auto& [move, weight] : kMoves) total += weight;
    // Weights are subtracted until the roll is used up. A roll of 500 leaves 100 after TapButton
    // and -60 after TapAnywhere, which is then the move. The weights add up to 2025, so CarryPiece
    // gets about three moves in ten.
    int roll = dice.Roll(1, total);
    for (const auto& [move, weight] : kMoves) {
        if ((roll -= weight) <= 0) return (this->*move)();
    }
}

void Monkey::TapButton() {
    // Chosen once, so that repeated taps land on the same spot even if the button has gone by
    // then.
    const Vec2 position = OnButton();
    for (int taps = dice.OneIn(5) ? dice.Roll(2, 4) : 1; taps > 0; --taps) Tap(position);
}

void Monkey::TapAnywhere() {
    Tap(dice.OneIn(3) ? OnPiece() : Anywhere());
}

void Monkey::Swipe() {
    const int finger = FreeFinger();
    Send(Action::Down, finger, AnyTarget());
    Glide(finger, Anywhere());
    Send(Action::Up, finger, fingers[finger]);
}

void Monkey::CarryPiece() {
    const std::vector<Item*> pieces = AllActive<Item>();
    if (pieces.empty()) return TapButton();
    // Kept as a handle, because the piece may disappear in the frames that pass before it is
    // looked at again.
    const Engine::Handle<Item> piece = dice.Pick(pieces);
    const Item* twin = dice.OneIn(3) ? nullptr : TwinOf(*piece);
    const Vec2 goal = twin ? ToWindow(Testing::Bot::GripOf(*twin)) : dice.OneIn(5) ? AnyTarget() : OnCell();

    const int finger = FreeFinger();
    Send(Action::Down, finger, ToWindow(Testing::Bot::GripOf(*piece)));
    Glide(finger, Anywhere());
    if (dice.OneIn(8)) dice.OneIn(4) ? Resize() : Tap(AnyTarget());
    // The tap above may have drawn this same finger and lifted it, which ends the carrying.
    if (!fingers.contains(finger)) return;
    // A piece rides above the finger.
    if (piece && piece->IsDragging())
        Glide(finger, fingers[finger] + goal - ToWindow(Testing::Bot::GripOf(*piece)));
    if (!dice.OneIn(10)) Send(Action::Up, finger, fingers[finger]);
}

void Monkey::HoldFinger() {
    const int finger = FreeFinger();
    Send(Action::Down, finger, AnyTarget());
}

void Monkey::MoveHeldFinger() {
    if (!fingers.empty()) Glide(fingers.rbegin()->first, AnyTarget());
}

void Monkey::LiftFinger() {
    if (fingers.empty()) return;
    // Any held finger, copied out because Send erases its entry.
    const auto [finger, position] = *std::next(fingers.begin(), dice.Roll(0, std::ssize(fingers) - 1));
    Send(dice.OneIn(6) ? Action::Cancel : Action::Up, finger, position);
}

void Monkey::Wait() {
    const bool isFighting =
        IsInFight() && !Testing::FightApp::Fight().IsShopOpen() && Engine::Time::Scale() > 0;
    Step(dice.Roll(5, isFighting ? 600 : 40));
}

void Monkey::FollowHand() {
    if (!Testing::TutorialBot::IsHandShown()) return;
    LetGo();
    // Asked again, because LetGo runs the game for a while and may even relaunch it.
    if (Testing::TutorialBot::IsHandShown()) std::ignore = Testing::TutorialBot(app).Follow();
}

void Monkey::SkipFloors() {
    LetGo();
    if (!IsInFight() || !Dumbwaiter::SaveHandler::IsFirstPlayTutorialCompleted()) return;
    app.ClosePopups();
    Testing::Bot bot(app);
    const Dumbwaiter::Game::GameManager& fight = Testing::FightApp::Fight();
    const auto floorsLeft = [&] { return std::ssize(fight.CurrentLevel().Waves) - fight.CurrentWaveIndex(); };
    for (int floors = dice.Roll(1, 8); floors > 0 && floorsLeft() > 0 && !fight.IsGameOver(); --floors) {
        if (fight.IsShopOpen()) {
            bot.Shop();
            bot.Battle();
        }
        // A fight that outlasts the 120 seconds is no failure here. The loop just goes on with its
        // next floor.
        std::ignore =
            app.RunUntil([&] { return fight.IsShopOpen() || fight.IsGameOver() || floorsLeft() == 0; }, 120);
    }
}

void Monkey::PressKey() {
    TypeKey(dice.Pick(std::array{Key::Space, Key::RightMouseButton, Key::Enter, Key::Backspace}));
}

void Monkey::LoseFocus() {
    app.host.Inject(Engine::FocusLost{});
    // In the other half of cases the fingers stay known, so later events still arrive for touches
    // from before the loss.
    if (dice.OneIn(2)) fingers.clear();
}

void Monkey::Resize() {
    constexpr Vec2i kSizes[] = {{540, 960}, {1080, 2520}, {768, 1024}, {1920, 1080}, {135, 240}, {200, 1400}};
    if (dice.OneIn(8)) {
        // Minimised.
        app.host.Resize({0, 0});
        Step(dice.Roll(1, 30));
    }
    app.host.Resize(dice.OneIn(3) ? Vec2i{dice.Roll(135, 2000), dice.Roll(240, 2600)} : dice.Pick(kSizes));
    if (dice.OneIn(4)) {
        const Vec2 size = app.host.display.size;
        app.host.display.safeArea = {size * Vec2(0, 0.03F), size * Vec2(1, 0.92F)};
    }
    Step();
}

void Monkey::ChangeFrameRate() {
    // 60 is listed twice and so comes up in two of six draws.
    app.host.frameTime = 1 / dice.Pick(std::array{10.0F, 20.0F, 30.0F, 60.0F, 60.0F, 144.0F});
}

void Monkey::UseConsole() {
    Engine::DebugConsole& console = Engine::DebugConsole::Get();
    // The key toggles the console, so its state is checked here and again at the end, as the input
    // in between may have closed it.
    if (!console.IsOpen()) TypeKey(Key::F1);
    for (int taps = dice.Roll(0, 6); taps > 0; --taps) {
        Tap(Anywhere());
        app.host.Inject(Engine::CharacterInput{dice.Pick(std::string_view("0123456789-x"))});
        TypeKey(dice.Pick(std::array{Key::Enter, Key::Backspace, Key::Delete, Key::Left, Key::Right}));
    }
    // Blind taps seldom finish an edit.
    const auto progress = Progress();
    const Engine::DebugOption option = dice.Pick(console.Options());
    if (const auto* number = std::get_if<Engine::DebugOption::Integer>(&option.value))
        number->set(dice.Pick(std::array{INT_MIN, -1, 0, 1, 3, 7, 40, 500, INT_MAX}));
    // The setter ran outside Step, whose own comparison would miss this change.
    if (progress != Progress()) hasEditedProgress = true;
    if (console.IsOpen()) TypeKey(Key::F1);
}

void Monkey::Relaunch() {
    // Lets events that are still waiting reach the old launch.
    Step();
    fingers.clear();
    hasEditedProgress = false;
    app.Relaunch();
}

Vec2 Monkey::Anywhere() {
    // Goes slightly past the edges: on a window 1000 wide, x runs from -50 to 1050.
    return Vec2(app.host.display.size) * Vec2{dice.Between(-0.05F, 1.05F), dice.Between(-0.05F, 1.05F)};
}

Vec2 Monkey::OnButton() {
    std::vector<Engine::Button*> buttons = AllActive<Engine::Button>();
    if (!dice.OneIn(10)) std::erase_if(buttons, std::not_fn(&Engine::Button::AcceptsInput));
    // Or hardly a run would get past its first floor.
    if (!dice.OneIn(15)) {
        std::erase_if(buttons, [](const auto* button) { return button->Object().Name() == "GiveUpButton"; });
    }
    if (buttons.empty()) return Anywhere();
    const Engine::Button& button = *dice.Pick(buttons);
    const auto* rectangle = button.Object().Find<Engine::RectTransform>();
    return ToWindow(
        button.Object().LocalToWorld().Point(rectangle ? rectangle->LocalRect().Center() : Vec2()));
}

Vec2 Monkey::OnPiece() {
    const std::vector<Item*> pieces = AllActive<Item>();
    return pieces.empty() ? Anywhere() : ToWindow(Testing::Bot::GripOf(*dice.Pick(pieces)));
}

Vec2 Monkey::OnCell() {
    const std::vector<Tile*> cells = AllActive<Tile>();
    return cells.empty() ? Anywhere() : ToWindow(dice.Pick(cells)->Object().Position());
}

Vec2 Monkey::AnyTarget() {
    return (this->*dice.Pick(std::array{&Monkey::Anywhere, &Monkey::OnButton, &Monkey::OnPiece}))();
}

int Monkey::FreeFinger() {
    // A finger that is already down is lifted first, so that it is never pressed twice in a row.
    const int finger = dice.Roll(Engine::kMousePointer, kLastFinger);
    if (fingers.contains(finger)) Send(Action::Up, finger, fingers[finger]);
    return finger;
}

void Monkey::Send(Action action, int finger, Vec2 position) {
    app.host.Inject(Engine::PointerInput{action, finger, position});
    fingers[finger] = position;
    if (action == Action::Up || action == Action::Cancel) fingers.erase(finger);
}

void Monkey::Tap(Vec2 position) {
    const int finger = FreeFinger();
    Send(Action::Down, finger, position);
    // With 0 steps, the press and the release arrive in the same frame.
    Step(dice.Roll(0, 2));
    Send(Action::Up, finger, position);
}

void Monkey::Glide(int finger, Vec2 to) {
    // Copied, because each Send overwrites the stored position. Four moves stop at 1/4, 2/4, 3/4
    // and exactly at the goal.
    const Vec2 from = fingers[finger];
    const int moves = dice.Roll(1, 5);
    for (int move = 1; move <= moves; ++move) {
        Send(Action::Move, finger,
             Engine::Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
        Step(dice.Roll(0, 2));
    }
}

void Monkey::TypeKey(Key key) {
    for (const bool isDown : {true, false}) {
        app.host.Inject(Engine::KeyInput{key, isDown});
        Step();
    }
}

void Monkey::Step(int count) {
    for (; count > 0; --count, ++frames) {
        const auto progress = Progress();
        const bool wasConsoleOpen = Engine::DebugConsole::Get().IsOpen();
        app.Step();
        // Only a change in a frame that began with the console open counts as an edit. Progress
        // won by playing does not.
        if (wasConsoleOpen && progress != Progress()) hasEditedProgress = true;
        CheckFrame(app);
    }
}

}  // namespace Soak
