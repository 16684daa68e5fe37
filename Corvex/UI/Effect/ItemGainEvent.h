#pragma once
// The reward fly-in: icons fly, each after a small random delay, from a start object along curved paths to
// a destination, which bumps its scale at each arrival; when all have arrived the event removes itself.
// Derived events supply the icons (from a pool) and may change the curve's side angle.
#include <functional>
#include <memory>
#include <string>

#include "Corvex/Pattern/BasePool.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

class ItemGainEvent : public Engine::Component {
public:
    using Action = std::function<void()>;

    struct Data {
        Engine::Ref<Engine::Object> startObject;
        Engine::Ref<Engine::Object> destObject;
        Engine::Ref<Engine::Transform> parent;
        float moveSpeed = 1.0f;  // world units per second of unscaled time
        int eventCount = 0;
        int itemType = 0;
        std::string poolName;
        bool isRotation = false;
        float rotationSpeed = 0.0f;  // degrees per second, unscaled
        Action destroyCallback;
    };

    template <class T>
    static T* create(const Data& data, Action doneMoveCallback) {
        static_assert(std::is_base_of_v<ItemGainEvent, T>, "fly-ins derive from ItemGainEvent");
        T* event = Engine::Object::create("ItemGainEvent")->addComponent<T>();
        event->initialize(data, std::move(doneMoveCallback));
        return event;
    }

    virtual void initialize(const Data& data, Action doneMoveCallback);
    virtual float getCenterPositionAngle();
    virtual BasePool* createItemObject(int itemType, const std::string& poolName, Engine::Transform* parent);
    virtual void doneMove();
    virtual void setSizeDelta(Engine::Vector2 sizeData) { (void)sizeData; }

    Engine::Vector3 calcCenterPosition();
    Engine::Vector3 getRotationDir() const;

    const Data& data() const { return m_data; }

    // Set by the template or a derived constructor.
    Engine::Vector2 m_centerTRange{0.2f, 0.8f};
    Engine::Vector2 m_centerScaleRange{0.0f, 3.0f};
    float m_destObjectMaxScale = 1.2f;
    float m_destObjectScaleV = 5.0f;
    Engine::Vector2 m_delayRange{0.0f, 0.2f};

protected:
    Data m_data;
    Engine::Vector3 m_destPosition;
    Engine::Vector3 m_startPosition;
    Engine::Vector2 m_destSizeDelta;
    Engine::Vector2 m_startSizeDelta;
    Action m_doneMoveCallback;
    Action m_destroyCallback;
    bool m_isAnimationSizeDelta = false;

private:
    void setSizeDelta(const Data& data);
    static Engine::Routine coMoves(Engine::Ref<ItemGainEvent> self);
    static Engine::Routine coMove(Engine::Ref<ItemGainEvent> self, std::shared_ptr<int> endCount);
};

}  // namespace Corvex
