#pragma once
// The crew member of a rig: the current costume model, replaced in place when another costume is equipped.
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Fishing/CrewModel.h"

namespace Engine {
class Rigidbody;
}

class Crew : public Engine::Component {
public:
    void initialize(int crewId, int costumeId);
    void setCostume(int costumeId);
    void setAnmation(std::string_view name);
    std::string animationName() const;

    Engine::Rigidbody* rodEndRigidbody() const;
    void setOnCasting(CrewModel::Action action);
    CrewModel* costumeModel() const { return m_costumeModel.get(); }

private:
    Engine::Ref<CrewModel> m_costumeModel;
};
