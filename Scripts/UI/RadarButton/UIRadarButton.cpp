/*
 * Runs the radar: a click stops the game clock, labels the fish in view and leads through the
 * states Limit and Cool back to None. Each timed state is a scheduler work under its own key,
 * whose callback starts the next state, while update() writes the remaining times. The cool-down
 * lives in the scheduler and not in the button, so a new button can pick it up in initialize().
 * The time scale is shared state: runScan() sets it to 0, setCoolState() sets it back to 1, and
 * coClick() reads it to tell a second click from a first.
 */
#include "Scripts/UI/RadarButton/UIRadarButton.h"

#include <cmath>
#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Constant/StringKeys.h"
#include "Scripts/Fishing/Fish.h"
#include "Scripts/Services/IFishingFlow.h"
#include "Scripts/Fishing/SinglePlayerController.h"
#include "Scripts/UI/UIGameBase.h"
#include "Scripts/Services/GameServices.h"
#include "Scripts/Services/IGameFlow.h"
#include "Scripts/Helper/ExtensionHelper.h"
#include "Scripts/Helper/TimeHelper.h"
#include "Scripts/Map/FishingFieldMap.h"
#include "Scripts/Map/MapManager.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Scheduler/GameSchedulerManager.h"
#include "Scripts/Table/eTable.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/UserTimeSupport.h"

namespace {
const Engine::TemplateFields<UIRadarButton> kTemplateFields =
    Engine::TemplateFields<UIRadarButton>("UIRadarButton")
        .field("m_btnRader", &UIRadarButton::m_btnRader)
        .field("m_pinTweenAni", &UIRadarButton::m_pinTweenAni)
        .field("m_objRemainTimePanel", &UIRadarButton::m_objRemainTimePanel)
        .field("m_textCoolTime", &UIRadarButton::m_textCoolTime)
        .field("m_textLimitTime", &UIRadarButton::m_textLimitTime)
        .field("m_objFishIcon", &UIRadarButton::m_objFishIcon)
        .field("m_objRaderParticle", &UIRadarButton::m_objRaderParticle)
        .method("onClick", &UIRadarButton::onClick);

// One source shared by all buttons and built on first use, so it can be set before a button
// exists. While it is empty, runScan() reads the fish from the field map.
UIRadarButton::FishSource& fishSource() {
    static UIRadarButton::FishSource source;
    return source;
}

GameSchedulerManager* scheduler() { return GameSchedulerManager::instance(); }

// The work while it runs; none once it has ended.
ScheduleWork* work(int key) {
    GameSchedulerManager* s = scheduler();
    ScheduleWork* w = s ? s->GetScheduleWork(eScheduler::Radar, key) : nullptr;
    // A work that has ended but is still listed counts as gone, so callers can take null to mean
    // "not running".
    return w && !w->IsEnd() ? w : nullptr;
}

void endWork(int key) {
    // Removes a work only while it runs; for an ended or unknown key this does nothing.
    if (GameSchedulerManager* s = scheduler(); s && work(key)) s->RemoveScheduleWork(eScheduler::Radar, key);
}

// A work of `seconds` from the tamper-resistant clock's now that calls `done` on this button, if it still exists.
void createWork(int key, int seconds, Engine::Ref<UIRadarButton> self, void (UIRadarButton::*done)()) {
    GameSchedulerManager* s = scheduler();
    if (!s) return;
    s->CreateScheduler(eScheduler::Radar, key, UserTimeSupport::now(), Engine::TimeSpan::fromSeconds(seconds),
                       [self, done](int) {
                           if (UIRadarButton* b = self.get()) (b->*done)();
                       });
}
}  // namespace

void UIRadarButton::setFishSource(FishSource source) { fishSource() = std::move(source); }

void UIRadarButton::awake() {
    Corvex::Console::check(!m_btnRader.empty(), "UIRadarButton m_btnRader is null");
    Corvex::Console::check(!m_pinTweenAni.empty(), "UIRadarButton m_pinTweenAni is null");
    Corvex::Console::check(!m_objRemainTimePanel.empty(), "UIRadarButton m_objRemainTimePanel is null");
    Corvex::Console::check(!m_textCoolTime.empty(), "UIRadarButton m_textCoolTime is null");
    Corvex::Console::check(!m_textLimitTime.empty(), "UIRadarButton m_textLimitTime is null");
    Corvex::Console::check(!m_objFishIcon.empty(), "UIRadarButton m_objFishIcon is null");
    Corvex::Console::check(!m_objRaderParticle.empty(), "UIRadarButton m_objRaderParticle is null");
}

// The pin's tween loops without end and the labels hang on the fish, so neither would go away with
// this button by itself.
void UIRadarButton::onDestroy() {
    m_pinTween.kill();
    returnLabels();
}

void UIRadarButton::initialize() {
    m_state = eState::None;
    // The button starts hidden, also when a cool-down is picked up below; setActive(true) has to
    // be called to show it.
    setActive(false);
    if (work(kCoolWorkKey)) {
        // A cool-down started before (another scene's HUD): its callback reaches that button, so this one
        // watches the work and ends the state when it is gone (update).
        m_state = eState::Cool;
        ExtensionHelper::setActive(m_objFishIcon.get(), true);
        ExtensionHelper::setActive(m_textLimitTime.get() ? m_textLimitTime->object() : nullptr, false);
        ExtensionHelper::setActive(m_objRemainTimePanel.get(), true);
    } else {
        ExtensionHelper::setActive(m_objRemainTimePanel.get(), false);
    }
    if (Engine::Button* button = m_btnRader.get()) {
        // The listener of an earlier initialize() is taken off first, otherwise one touch would
        // count as two clicks.
        button->onClick().removeListener(m_clickListener);
        Engine::Ref<UIRadarButton> self(this);
        m_clickListener = button->onClick().addListener([self] {
            if (UIRadarButton* b = self.get()) b->onClick();
        });
    }
}

void UIRadarButton::update() {
    if (m_state == eState::None) return;
    // Ends a cool-down whose callback went to another button. If this button's own callback came
    // first, the state is already None and the test above has returned.
    if (m_state == eState::Cool && !work(kCoolWorkKey)) {
        resetState();
        return;
    }
    if (ScheduleWork* cool = work(kCoolWorkKey); cool && m_textCoolTime.get())
        m_textCoolTime->setText(TimeHelper::timeSpan_MMSS(cool->RemainingTime()));
    if (ScheduleWork* limit = work(kLimitWorkKey); limit && m_textLimitTime.get()) {
        // Rounded up, so the display reaches 0 only when the time is out: 2.3 s left shows 3, 0.4
        // s shows 1, and a negative rest is held at 0.
        const double seconds = std::ceil(limit->RemainingTime().totalSeconds());
        m_textLimitTime->setText(std::to_string(static_cast<long long>(std::max(0.0, seconds))));
    }
}

void UIRadarButton::setActive(bool active) {
    Engine::Button* button = m_btnRader.get();
    ExtensionHelper::setActive(button ? button->object() : nullptr, active);
}

void UIRadarButton::onClick() {
    // Runs on the game manager, so it goes on while the button is hidden.
    if (IGameFlow* flow = GameServices::gameFlow()) flow->startFlowRoutine(coClick(Engine::Ref<UIRadarButton>(this)));
}

// Works through the Ref because the game flow runs this routine and it can outlast the button.
Engine::Routine UIRadarButton::coClick(Engine::Ref<UIRadarButton> self) {
    UIRadarButton* b = self.get();
    // A click during the cool-down ends here, before the tutorial is asked for.
    if (!b || !b->canClick || work(kCoolWorkKey)) co_return;
    FishingFlow::tutorial(kRadarTutorial);
    while (FishingFlow::tutorialRunning()) co_await Engine::nextFrame();
    // The wait above can last many frames, so the button is fetched again; the earlier pointer may
    // be dead by now.
    b = self.get();
    if (!b) co_return;
    // The time scale stands for "a scan is running" here. Other code that changes it during play
    // also changes what a click does.
    if (Engine::Time::timeScale() != 1.0f) {
        // A second click ends the radar early.
        b->setCoolState();
        co_return;
    }
    b->runScan();
}

void UIRadarButton::runScan() {
    // Only the single game scans (a match's radar does nothing, so its clock is never stopped).
    IFishingGame* game = HudSupport::fishingGame();
    SinglePlayerController* controller = HudSupport::singleController();
    // Tested before the clock is stopped, so a scan that cannot start leaves the game running.
    if (!game || !controller) return;
    GameServices::playSound({kRadarSound, SoundType::SE, 0.0f, 0.0f, false, 3});
    // From here on the path has to reach setLimitState(): the work made there sets the scale back
    // to 1 if no second click does.
    Engine::Time::setTimeScale(0.0f);
    playPin(true);
    GameServices::logEvent("EventClickRadar");

    CameraController* cameraController = game->fieldCamera();
    Engine::Camera* camera = cameraController ? cameraController->mainCamera() : nullptr;
    const Engine::Rect view = camera ? ExtensionHelper::getRectViewPortToWorld(camera) : Engine::Rect();
    if (Engine::Object* sweep = m_objRaderParticle.get()) {
        // Switched off first, because activating an object that is already active would not start
        // its effect again.
        sweep->setActive(false);
        sweep->setActive(true);
        if (camera) {
            Engine::Vector3 p = sweep->transform()->position();
            const Engine::Vector3 c = camera->transform()->position();
            // Centred on the camera in x and y; the sweep keeps its own z.
            sweep->transform()->setPosition({c.x, c.y, p.z});
        }
    }
    float delay = 0.0f;
    std::vector<ScanFish> fishes;
    // A source that is set replaces the field map entirely, even when it returns no fish.
    if (fishSource()) {
        fishes = fishSource()();
    } else if (MapManager* maps = game->fieldMapManager()) {
        if (auto* field = maps->getFieldMap<FishingFieldMap>())
            for (const auto& [uid, ref] : field->fishes())
                if (Fish* f = ref.get())
                    fishes.push_back({f->object(), {f->power(), f->sizeType(), controller->curBaitSize()}});
    }
    for (const ScanFish& fish : fishes) {
        if (!fish.object || !fish.object->activeInHierarchy()) continue;
        // Raised before the view test, so active fish out of view use up a step too: with A, B and
        // C active and B outside, A's label waits one step and C's waits three.
        delay += kLabelDelayStep;
        const Engine::Vector3 p = fish.object->transform()->position();
        // The left and lower edges belong to the view, the right and upper ones do not: with x -5
        // and width 10, a fish at -5 is inside and one at 5 is not.
        const bool inside = p.x >= view.x && p.x < view.x + view.width && p.y >= view.y && p.y < view.y + view.height;
        if (!inside) continue;
        auto* label = GamePoolManager::instance()->pop<UIFishInfoEffect>(std::string(ePool::UIFishInfoEffect));
        if (!label) continue;
        label->setData(fish.info);
        label->transform()->setPosition(p);
        label->transform()->setParent(fish.object->transform());
        label->play(delay);
        // Remembered so that returnLabels() can give the labels up when the scan ends.
        m_labels.emplace_back(label);
    }
    setLimitState();
}

// Shows the remaining scan time in place of the fish icon and starts the work that ends the scan
// through setCoolState().
void UIRadarButton::setLimitState() {
    m_state = eState::Limit;
    ExtensionHelper::setActive(m_objFishIcon.get(), false);
    ExtensionHelper::setActive(m_textLimitTime.get() ? m_textLimitTime->object() : nullptr, true);
    createWork(kLimitWorkKey, UserTimeSupport::commonInt(eCommon::RadarTime), Engine::Ref<UIRadarButton>(this),
               &UIRadarButton::setCoolState);
}

// Reached when the limit runs out or when a second click ends the scan early. It undoes what
// runScan() began (labels, clock, pin) before it starts the cool-down.
void UIRadarButton::setCoolState() {
    m_state = eState::Cool;
    ExtensionHelper::setActive(m_objFishIcon.get(), true);
    ExtensionHelper::setActive(m_textLimitTime.get() ? m_textLimitTime->object() : nullptr, false);
    ExtensionHelper::setActive(m_objRemainTimePanel.get(), true);
    returnLabels();
    Engine::Time::setTimeScale(1.0f);
    playPin(false);
    // After an early end the limit work is still running; left alone, it would call this function
    // again and start another cool-down.
    endWork(kLimitWorkKey);
    createWork(kCoolWorkKey, UserTimeSupport::commonInt(eCommon::RadarCoolTime), Engine::Ref<UIRadarButton>(this),
               &UIRadarButton::resetState);
}

void UIRadarButton::resetState() {
    m_state = eState::None;
    ExtensionHelper::setActive(m_objFishIcon.get(), true);
    ExtensionHelper::setActive(m_textLimitTime.get() ? m_textLimitTime->object() : nullptr, false);
    ExtensionHelper::setActive(m_objRemainTimePanel.get(), false);
    // When update() or the callback brings us here the work may have ended already, and then
    // endWork() has nothing to remove.
    endWork(kCoolWorkKey);
}

// Pauses or resumes the works that are running; a key without one is skipped, and the button's
// state stays as it is.
void UIRadarButton::setActiveTime(bool active) {
    for (int key : {kCoolWorkKey, kLimitWorkKey})
        if (ScheduleWork* w = work(key)) w->setPause(!active);
}

void UIRadarButton::playPin(bool play) {
    Engine::Transform* pin = m_pinTweenAni.get() ? m_pinTweenAni->transform() : nullptr;
    if (!pin) return;
    if (!play) {
        // Paused and not killed, so the next scan carries on from the angle where the pin stopped.
        m_pinTween.pause();
        return;
    }
    // A paused tween is still active and is resumed; a new one beside it would turn the same pin
    // twice.
    if (m_pinTween.isActive()) {
        m_pinTween.play();
        return;
    }
    // The pin swings on real time: the game clock stands still while it runs.
    m_pinTween = Engine::Tweens::localRotate(pin, {0.0f, 0.0f, -20.0f}, 0.4f)
                     .setEase(Engine::Ease::InOutSine)
                     .setLoops(-1, Engine::LoopType::Yoyo)
                     .setUnscaledTime(true);
}

// A label hangs on its fish and may be gone before the scan ends; its Ref then gives null and it
// is skipped.
void UIRadarButton::returnLabels() {
    for (auto& label : m_labels)
        if (UIFishInfoEffect* l = label.get()) l->Dispose();
    m_labels.clear();
}
