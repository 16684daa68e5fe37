#pragma once
// A tween set up on the object by its template (the editor's tween animation): what it animates, to
// which value, how long, with which ease and loops. It starts by itself unless told not to; play and pause
// hold it and go on.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

class TweenAnimation : public Component {
public:
    enum class eType { Move, LocalMove, Scale, LocalRotate, Rotate, AnchorPos, Fade, Color };

    eType type = eType::LocalMove;
    Vector3 endValue;      // positions, scales, Euler angles, anchored positions (x, y)
    float endAlpha = 0.0f;  // Fade: a canvas group on the object, else its graphic
    Engine::Color endColor = Engine::Color::white();
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool unscaledTime = false;

    void start() override;
    void onDestroy() override;

    // Starts the tween (made on first use) or goes on after a pause.
    void play();
    void pause();
    void restart();
    bool isPlaying() const { return m_tween.isPlaying(); }
    const Tween& tween() const { return m_tween; }

private:
    Tween make();

    Tween m_tween;
};

}  // namespace Engine
