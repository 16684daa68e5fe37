#pragma once
// Ballistic launch helpers under the physics gravity: launch speed and angle, flight times, range and the
// sampled path. Every result is finite: a target the arc cannot reach answers 0 (or the zero vector) with a
// warning instead of a square root of a negative number.
#include <functional>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Corvex {

class HelperTrajectory {
public:
    using GravitySource = std::function<Engine::Vector3()>;

    // The gravity is read from the physics world the game installs; (0, -9.81, 0) until then.
    static void setGravitySource(GravitySource source);
    static Engine::Vector3 gravity();

    // The latest path made by GetTrajectoryPath.
    static const std::vector<Engine::Vector3>& pathPointsList();

    // Launch velocity along the transform's forward axis (the caller has already turned and pitched it by
    // `angle`) that carries a body from its position to `destinationPos`.
    static Engine::Vector3 GetVelocityWithAngleAndTarget(const Engine::Transform& initialTransform,
                                                         Engine::Vector3 destinationPos, float angle);
    // The same from a position and forward axis in hand.
    static Engine::Vector3 GetVelocityWithAngleAndTarget(Engine::Vector3 position, Engine::Vector3 forward,
                                                         Engine::Vector3 destinationPos, float angle);
    static float GetAngle(float initialVelocity, Engine::Vector3 initialPosition, Engine::Vector3 targetPosition,
                          bool useHighAngle);
    static float TimeToReachApex(Engine::Vector3 initialVelocity, float initialAngle);
    static float TimeToReachTarget(Engine::Vector3 initialVelocity, float launchAngle, float startingYHeight,
                                   float targetYHeight);
    static float GetMaxRange(Engine::Vector3 initialVelocity, float initialAngle, float startYPos, float targetYPos);
    // numOfPoints positions spread evenly over totalTime; one point is the start itself.
    static std::vector<Engine::Vector3> GetTrajectoryPath(Engine::Vector3 initialVelocity, Engine::Vector3 startPos,
                                                          int numOfPoints, float totalTime);
};

}  // namespace Corvex
